import js from "@eslint/js";
import globals from "globals";

// The launcher's engine is Chromium 102.
const message = "The launcher's web engine does not have this.";
const tooNew = [
  ...["toSorted", "toReversed", "toSpliced", "groupBy", "withResolvers", "isWellFormed"].map(
    (property) => ({ property, message }),
  ),
  { object: "AbortSignal", property: "timeout", message },
];

export default [
  { ignores: ["build/"] },
  js.configs.recommended,
  { rules: { eqeqeq: ["error", "smart"], "no-var": "error", "prefer-const": "error" } },
  {
    // Pages are plain scripts in one global scope. Each names what it takes from the others in a
    // "global" comment and what it gives them in an "exported" comment.
    files: ["web/**/*.js", "launcher/**/*.js"],
    languageOptions: { ecmaVersion: 2022, sourceType: "script", globals: globals.browser },
    rules: { "no-restricted-properties": ["error", ...tooNew] },
  },
  {
    // Tests and tools run in Node and also hand functions to the pages they drive.
    files: ["*.js", "tests/**/*.js", "tools/**/*.js"],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
