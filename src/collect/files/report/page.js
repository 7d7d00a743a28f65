// The report page's script: the tiles, page by page, its filters kept in the page's
// address, and local times beside the UTC ones. Every value it shows is set as text, never as
// markup, in an element that isolates its direction; it loads nothing but the folder's own files.
// It runs before the browser has read the collection's data, which takes it seconds in a large
// collection: it draws the first page of tiles from the small data ahead of it at once, and
// takes over once the document is read. Its words and the conventions of its numbers and times
// are the page's language's: the script is the same in every language, for the page's policy
// names it by its digest.
"use strict";
(function () {
  const perPage = 48;
  let data = null;
  const field = (id) => document.getElementById(id);
  const filters = { kind: field("filter-kind"), owner: field("filter-owner"), tag: field("filter-tag"),
                    from: field("filter-from"), to: field("filter-to"), text: field("filter-text") };
  let page = 1;

  function element(name, className, text) {
    const made = document.createElement(name);
    if (className) made.className = className;
    if (text !== undefined) made.textContent = text;
    return made;
  }

  // A file's address beside the page: its name, each part of it encoded.
  function fileAddress(name) { return encodeURIComponent(name); }

  // A value from outside inside a text of the page's own (a label, an alternative text), between
  // isolate characters, so that a right-to-left override in it cannot reverse the text around it.
  function isolated(text) { return "\u2068" + text + "\u2069"; }

  // The page's words in its language, which the writer puts in the page's data ahead of this
  // script ("words"), each a text of its own with %1, %2 where a value goes:
  //   gone         a tile's file is no longer in the folder ("Not in the folder")
  //   play         the button that plays a video's tile ("Play video")
  //   playFile     that button's label for a screen reader, %1 the file's name ("Play %1")
  //   noOwner      a post whose owner is not known ("(no owner)")
  //   fromCapture  a post read from a browser capture ("from a browser capture")
  //   fromListing  a post the service listed ("listed by the service")
  //   fileLink     a tile's link to its file ("file")
  //   postLink     a tile's link to its post ("post")
  //   pageOf       the page of tiles shown, %1 of %2 ("Page %1 of %2")
  //   yourTime     beside a UTC time, %1 that time in the reader's time zone ("your time: %1")
  //   shown        the files the filters leave, %n of %1 in all, as [count, form] pairs: the form
  //                for some counts, the count in it as %n ("%n files shown of %1"); a count takes
  //                the form of a count in its plural category, as the language's rules have it.
  let words = {};
  try { words = JSON.parse(field("words").textContent) || {}; } catch (e) { }
  // A word with its values: {1: "a", n: 5} fills %1 and %n, each once and in one pass.
  function say(key, values) {
    return String(words[key] || "").replace(/%([1-9n])/g, (marker, name) => (name in (values || {}) ? values[name] : marker));
  }

  // Numbers and times as the page's language writes them, whatever the browser's own language;
  // the browser's when it knows not the page's. One formatter for every local time: making one
  // for each time costs about a millisecond.
  const lang = document.documentElement.lang || undefined;
  function formatter(make) {
    try { return make(lang); } catch (e) { }
    try { return make(undefined); } catch (e) { return null; }
  }
  const localFormat = formatter((l) => new Intl.DateTimeFormat(l, { dateStyle: "short", timeStyle: "medium" }));
  const numberFormat = formatter((l) => new Intl.NumberFormat(l));
  const pluralRules = formatter((l) => new Intl.PluralRules(l));
  function numberText(number) { return numberFormat ? numberFormat.format(number) : String(number); }
  let shownForms = null;  // by plural category
  function shownText(count, total) {
    if (!shownForms) {
      shownForms = new Map();
      for (const [sample, form] of Array.isArray(words.shown) ? words.shown : []) {
        const category = pluralRules ? pluralRules.select(sample) : (sample === 1 ? "one" : "other");
        if (!shownForms.has(category)) shownForms.set(category, form);
      }
    }
    const category = pluralRules ? pluralRules.select(count) : (count === 1 ? "one" : "other");
    const form = shownForms.get(category) || shownForms.get("other") || "";
    return form.replace(/%([1n])/g, (marker, name) => (name === "n" ? numberText(count) : numberText(total)));
  }
  function utcText(seconds) { return new Date(seconds * 1000).toISOString().replace(".000Z", "Z"); }
  function localText(seconds) {
    try { return localFormat ? localFormat.format(new Date(seconds * 1000)) : ""; } catch (e) { return ""; }
  }
  function dayOf(seconds) { return utcText(seconds).slice(0, 10); }

  // The state of the filters as the page's address keeps it: "#kind=videos&tag=beach&page=2".
  function readAddress() {
    const values = new URLSearchParams(location.hash.slice(1));
    for (const name of Object.keys(filters)) filters[name].value = values.get(name) || "";
    page = Math.max(1, parseInt(values.get("page") || "1", 10) || 1);
  }
  function writeAddress() {
    const values = new URLSearchParams();
    for (const name of Object.keys(filters)) if (filters[name].value) values.set(name, filters[name].value);
    if (page > 1) values.set("page", String(page));
    const text = values.toString();
    if (location.hash.slice(1) !== text) history.replaceState(null, "", text ? "#" + text : location.pathname + location.search);
  }

  // Each post's values in lower case and its day, worked out once: a key typed in a filter then
  // costs one comparison per post. Not before the first tiles: for a large collection this
  // takes a third of a second, and no filter needs it until one is used.
  let prepared = false;
  function prepare() {
    if (prepared || !data) return;
    prepared = true;
    for (const post of data.posts) {
      post.lo = (post.o || "").toLowerCase();
      post.ltags = post.tags.map((t) => t.toLowerCase());
      post.lcap = (post.cap || "").toLowerCase();
      post.day = post.t === null ? null : dayOf(post.t);
    }
  }

  function postMatcher() {
    const owner = filters.owner.value.trim().toLowerCase();
    const tag = filters.tag.value.trim().replace(/^#/, "").toLowerCase();
    const text = filters.text.value.trim().toLowerCase();
    const from = filters.from.value, to = filters.to.value;
    if (!(owner || tag || text || from || to)) return () => true;
    prepare();
    return (post) => {
      if (owner && post.lo !== owner) return false;
      if (tag && !post.ltags.includes(tag)) return false;
      if (text && !post.lcap.includes(text)) return false;
      if (from || to) {
        if (post.day === null) return false;
        if (from && post.day < from) return false;
        if (to && post.day > to) return false;
      }
      return true;
    };
  }

  // The files the filters leave, counted, and the page's share of them: no list of every file
  // left is made, for a key typed in a filter costs a pass over the posts and one over the files.
  function shownFiles(pageWanted) {
    const kind = filters.kind.value;
    const matches = postMatcher();
    const taken = new Uint8Array(data.posts.length);
    for (let i = 0; i < taken.length; i++) taken[i] = matches(data.posts[i]) ? 1 : 0;
    const shown = (file) => taken[file.p] === 1 && !(kind === "pictures" && file.v) && !(kind === "videos" && !file.v);
    let count = 0;
    for (const file of data.files) if (shown(file)) count++;
    const pageShown = Math.min(pageWanted, Math.max(1, Math.ceil(count / perPage)));
    const files = [];
    const first = (pageShown - 1) * perPage;
    for (let i = 0, seen = 0; i < data.files.length && files.length < perPage; i++) {
      if (shown(data.files[i]) && seen++ >= first) files.push(data.files[i]);
    }
    return { files, count, page: pageShown };
  }

  function mediaOf(file) {
    const box = element("div", "media");
    if (file.m) {
      box.appendChild(element("span", "gone", say("gone")));
    } else if (file.v) {
      const play = element("button", "play", say("play"));
      play.type = "button";
      play.setAttribute("aria-label", say("playFile", { 1: isolated(file.n) }));
      play.addEventListener("click", () => {
        const video = element("video");
        video.controls = true;
        video.autoplay = true;
        video.src = fileAddress(file.n);
        box.replaceChildren(video);
        video.focus();
      });
      box.appendChild(play);
    } else {
      const picture = element("img");
      picture.loading = "lazy";
      picture.decoding = "async";
      picture.alt = isolated(file.n);
      picture.src = fileAddress(file.n);
      box.appendChild(picture);
    }
    return box;
  }

  // An element of outside text, its direction its own.
  function outside(name, className, text) {
    const made = element(name, className, text);
    made.dir = "auto";
    return made;
  }

  function tileOf(file, posts) {
    const post = posts[file.p];
    const tile = element("li", "tile");
    tile.dataset.file = file.n;
    tile.appendChild(mediaOf(file));
    tile.appendChild(post.o === null ? element("div", "owner", say("noOwner")) : outside("div", "owner", post.o));
    if (post.t !== null) {
      const time = element("div", "time", utcText(post.t));
      time.title = localText(post.t);
      tile.appendChild(time);
    }
    tile.appendChild(element("div", "origin", say(post.src === "capture" ? "fromCapture" : "fromListing")));
    tile.appendChild(outside("div", "caption", Array.from(post.cap || "").slice(0, 120).join("")));
    const links = element("div", "links");
    if (!file.m) {
      const fileLink = element("a", "", say("fileLink"));
      fileLink.href = fileAddress(file.n);
      links.appendChild(fileLink);
    }
    if (/^https?:\/\//i.test(post.link)) {
      if (!file.m) links.appendChild(document.createTextNode(" · "));
      const postLink = element("a", "", say("postLink"));
      postLink.href = post.link;
      postLink.rel = "noopener noreferrer";
      links.appendChild(postLink);
    }
    tile.appendChild(links);
    return tile;
  }

  // Only the tiles of the page shown exist: a collection of any size costs one page of them.
  function draw(shown, posts, count, total) {
    const pages = Math.max(1, Math.ceil(count / perPage));
    field("tiles").replaceChildren(...shown.map((file) => tileOf(file, posts)));
    field("page-number").textContent = say("pageOf", { 1: numberText(page), 2: numberText(pages) });
    field("page-previous").disabled = page <= 1;
    field("page-next").disabled = page >= pages;
    field("tiles-status").textContent = shownText(count, total);
  }

  function render() {
    const shown = shownFiles(page);
    page = shown.page;
    draw(shown.files, data.posts, shown.count, data.files.length);
    writeAddress();
  }

  // The first page of tiles, unfiltered, from the data that stands before the collection's: only
  // when the address asks for no filter and no other page, which only the whole data can answer.
  function drawFirstTiles() {
    const first = field("first-tiles");
    if (!first || location.hash.slice(1)) return false;
    let tiles;
    try { tiles = JSON.parse(first.textContent); } catch (e) { return false; }
    draw(tiles.files.slice(0, perPage), tiles.posts, tiles.total, tiles.total);
    return true;
  }

  function turn(by) {
    page += by;
    render();
  }

  function chooseFilter(name, value) {
    filters[name].value = value;
    page = 1;
    render();
    field("tiles-title").scrollIntoView();
  }

  // The rest once the whole document, the collection's data with it, is read.
  function start() {
    data = JSON.parse(field("collection").textContent);
    for (const input of Object.values(filters)) {
      input.addEventListener("input", () => { page = 1; render(); });
    }
    field("filter-clear").addEventListener("click", () => {
      for (const input of Object.values(filters)) input.value = "";
      page = 1;
      render();
    });
    field("page-previous").addEventListener("click", () => turn(-1));
    field("page-next").addEventListener("click", () => turn(1));
    for (const button of document.querySelectorAll("button[data-tag]")) {
      button.addEventListener("click", () => chooseFilter("tag", button.dataset.tag));
    }
    for (const button of document.querySelectorAll("button[data-owner]")) {
      button.addEventListener("click", () => chooseFilter("owner", button.dataset.owner));
    }
    for (const link of document.querySelectorAll("a[data-file]")) link.href = fileAddress(link.dataset.file);
    // The arrow that points the way the page reads turns to the next page: left in a language
    // written from right to left, where the next page's button stands left of the previous one's.
    const rightToLeft = document.documentElement.dir === "rtl";
    const forward = rightToLeft ? "ArrowLeft" : "ArrowRight", back = rightToLeft ? "ArrowRight" : "ArrowLeft";
    document.addEventListener("keydown", (event) => {
      const typing = event.target instanceof HTMLInputElement || event.target instanceof HTMLSelectElement;
      if (typing || event.altKey || event.ctrlKey || event.metaKey) return;
      if ((event.key === forward || event.key === "PageDown") && !field("page-next").disabled) {
        event.preventDefault();
        turn(1);
      } else if ((event.key === back || event.key === "PageUp") && !field("page-previous").disabled) {
        event.preventDefault();
        turn(-1);
      }
    });
    window.addEventListener("hashchange", () => { readAddress(); render(); });
    // The tiles first; then the reader's own time beside each UTC time, where the browser gives it.
    // What the reader typed in a filter while the first tiles alone were shown stays; an address
    // changed meanwhile is read.
    if (!drewFirst || location.hash.slice(1)) readAddress();
    render();
    for (const time of document.querySelectorAll("time[data-utc]")) {
      const local = localText(Number(time.dataset.utc));
      if (local) time.after(element("span", "local", say("yourTime", { 1: local })));
    }
    setTimeout(prepare, 0);
  }

  const drewFirst = drawFirstTiles();
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", start);
  else start();
})();

