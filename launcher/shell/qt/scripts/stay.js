// The shell refuses every navigation of the main page that it is asked about, but the engine goes
// to "about:blank" without asking.
window.navigation.addEventListener("navigate", (event) => {
  if (event.destination.url.startsWith("about:")) event.preventDefault();
});
