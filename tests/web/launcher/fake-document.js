// Just enough of a document for the launcher's screen scripts to build and change their views in
// Node: elements with attributes, text, classes and listeners. There is no layout and no style.

class FakeText {
  constructor(text) {
    this.textContent = String(text);
    this.parent = null;
  }
}

/** Properties that stand for an attribute, as in the browser. */
const BOOLEAN_PROPERTIES = ["hidden", "disabled"];
const TEXT_PROPERTIES = ["id", "value", "max"];

class FakeElement {
  constructor(document, tag) {
    this.ownerDocument = document;
    this.tagName = tag.toUpperCase();
    this.attributes = new Map();
    this.childNodes = [];
    this.parent = null;
    this.listeners = [];
    this.selected = false;
    this.dataset = new Proxy({}, { get: (_, name) => this.getAttribute(`data-${name}`) });
    this.classList = {
      contains: (name) => this.#classes().includes(name),
      add: (name) => this.classList.toggle(name, true),
      remove: (name) => this.classList.toggle(name, false),
      toggle: (name, force = !this.classList.contains(name)) => {
        const others = this.#classes().filter((other) => other !== name);
        this.setAttribute("class", [...others, ...(force ? [name] : [])].join(" "));
        return force;
      },
    };
  }

  #classes() {
    return (this.getAttribute("class") ?? "").split(" ").filter(Boolean);
  }

  getAttribute(name) {
    return this.attributes.get(name) ?? null;
  }
  setAttribute(name, value) {
    this.attributes.set(name, String(value));
  }
  hasAttribute(name) {
    return this.attributes.has(name);
  }
  removeAttribute(name) {
    this.attributes.delete(name);
  }
  toggleAttribute(name, force = !this.hasAttribute(name)) {
    if (force) this.setAttribute(name, "");
    else this.removeAttribute(name);
    return force;
  }

  get children() {
    return this.childNodes.filter((node) => node instanceof FakeElement);
  }
  get parentElement() {
    return this.parent;
  }

  append(...nodes) {
    for (const node of nodes) {
      const child =
        node instanceof FakeElement || node instanceof FakeText ? node : new FakeText(node);
      child.parent?.childNodes.splice(child.parent.childNodes.indexOf(child), 1);
      child.parent = this;
      this.childNodes.push(child);
    }
  }
  replaceChildren(...nodes) {
    for (const child of this.childNodes) child.parent = null;
    this.childNodes = [];
    this.append(...nodes);
  }
  remove() {
    this.parent?.childNodes.splice(this.parent.childNodes.indexOf(this), 1);
    this.parent = null;
  }

  get textContent() {
    return this.childNodes.map((node) => node.textContent).join("");
  }
  set textContent(text) {
    this.replaceChildren(String(text));
  }

  addEventListener(type, listener) {
    this.listeners.push({ type, listener });
  }
  dispatchEvent(event) {
    for (const { type, listener } of this.listeners) if (type === event.type) listener(event);
  }
  click() {
    if (!this.disabled) this.dispatchEvent({ type: "click", target: this });
  }
  focus() {
    this.ownerDocument.activeElement = this;
  }
  select() {
    this.selected = true;
    this.focus();
  }

  /** This element and every element below it, in document order. */
  *all() {
    yield this;
    for (const child of this.children) yield* child.all();
  }
}

for (const name of BOOLEAN_PROPERTIES) {
  Object.defineProperty(FakeElement.prototype, name, {
    get() {
      return this.hasAttribute(name);
    },
    set(value) {
      this.toggleAttribute(name, Boolean(value));
    },
  });
}
for (const name of TEXT_PROPERTIES) {
  Object.defineProperty(FakeElement.prototype, name, {
    get() {
      return this.getAttribute(name) ?? "";
    },
    set(value) {
      this.setAttribute(name, value);
    },
  });
}

/**
 * A document whose body holds `markup`: a list of [tag, attributes, ...children] arrays. Elements
 * that are asked for by an id that the page lacks are made on the spot, outside the body.
 */
export function fakeDocument(markup = []) {
  const listeners = [];
  const made = new Map();
  const document = {
    activeElement: null,
    createElement: (tag) => new FakeElement(document, tag),
    createElementNS: (_, tag) => new FakeElement(document, tag),
    addEventListener: (type, listener) => listeners.push({ type, listener }),
    execCommand: () => false,
    getElementById(id) {
      const found = [...document.body.all()].find((element) => element.id === id);
      if (found) return found;
      if (!made.has(id)) made.set(id, build(["div", { id }]));
      return made.get(id);
    },
    /** Fires the page's DOMContentLoaded listeners. */
    ready() {
      for (const { type, listener } of listeners) if (type === "DOMContentLoaded") listener();
    },
  };
  function build([tag, attributes = {}, ...children]) {
    const element = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
    element.append(...children.map((child) => (Array.isArray(child) ? build(child) : child)));
    return element;
  }
  document.body = build(["body", {}, ...markup]);
  return document;
}

/** The elements below `root` of a tag whose text holds `text`, the innermost first. */
export function findAll(root, tag, text = "") {
  const matches = (element) =>
    element.tagName === tag.toUpperCase() && element.textContent.includes(text);
  return [...root.all()].filter(matches).reverse();
}

/** The one element below `root` of a tag whose text holds `text`. */
export function find(root, tag, text = "") {
  const [element] = findAll(root, tag, text);
  if (!element) throw new Error(`no ${tag} with "${text}" in "${root.textContent}"`);
  return element;
}
