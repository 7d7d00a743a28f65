// The report page's script: the contact sheet, page by page, its filters kept in the page's
// address, and local times beside the UTC ones. Every value it shows is set as text, never as
// markup; it loads nothing but the folder's own files.
"use strict";
(function () {
  const perPage = 48;
  const data = JSON.parse(document.getElementById("collection").textContent);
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

  function utcText(seconds) { return new Date(seconds * 1000).toISOString().replace(".000Z", "Z"); }
  function localText(seconds) {
    try { return new Date(seconds * 1000).toLocaleString(); } catch (e) { return ""; }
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

  function postMatches(post) {
    const owner = filters.owner.value.trim().toLowerCase();
    const tag = filters.tag.value.trim().replace(/^#/, "").toLowerCase();
    const text = filters.text.value.trim().toLowerCase();
    if (owner && (post.o || "").toLowerCase() !== owner) return false;
    if (tag && !post.tags.some((t) => t.toLowerCase() === tag)) return false;
    if (text && !(post.cap || "").toLowerCase().includes(text)) return false;
    if (filters.from.value || filters.to.value) {
      if (post.t === null) return false;
      const day = dayOf(post.t);
      if (filters.from.value && day < filters.from.value) return false;
      if (filters.to.value && day > filters.to.value) return false;
    }
    return true;
  }

  function shownFiles() {
    const kind = filters.kind.value;
    return data.files.filter((file) => {
      if (kind === "pictures" && file.v) return false;
      if (kind === "videos" && !file.v) return false;
      return postMatches(data.posts[file.p]);
    });
  }

  function mediaOf(file) {
    const box = element("div", "media");
    if (file.m) {
      box.appendChild(element("span", "gone", "Not in the folder"));
    } else if (file.v) {
      const play = element("button", "play", "Play video");
      play.type = "button";
      play.setAttribute("aria-label", "Play " + file.n);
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
      picture.alt = file.n;
      picture.src = fileAddress(file.n);
      box.appendChild(picture);
    }
    return box;
  }

  function tileOf(file) {
    const post = data.posts[file.p];
    const tile = element("li", "tile");
    tile.dataset.file = file.n;
    tile.appendChild(mediaOf(file));
    tile.appendChild(element("div", "owner", post.o || "(no owner)"));
    if (post.t !== null) {
      const time = element("div", "time", utcText(post.t));
      time.title = localText(post.t);
      tile.appendChild(time);
    }
    tile.appendChild(element("div", "caption", (post.cap || "").slice(0, 120)));
    const links = element("div", "links");
    if (!file.m) {
      const fileLink = element("a", "", "file");
      fileLink.href = fileAddress(file.n);
      links.appendChild(fileLink);
    }
    if (/^https?:\/\//i.test(post.link)) {
      if (!file.m) links.appendChild(document.createTextNode(" · "));
      const postLink = element("a", "", "post");
      postLink.href = post.link;
      postLink.rel = "noopener noreferrer";
      links.appendChild(postLink);
    }
    tile.appendChild(links);
    return tile;
  }

  // Only the tiles of the page shown exist: a collection of any size costs one page of them.
  function render() {
    const files = shownFiles();
    const pages = Math.max(1, Math.ceil(files.length / perPage));
    page = Math.min(page, pages);
    const shown = files.slice((page - 1) * perPage, page * perPage);
    field("tiles").replaceChildren(...shown.map(tileOf));
    field("page-number").textContent = "Page " + page + " of " + pages;
    field("page-previous").disabled = page <= 1;
    field("page-next").disabled = page >= pages;
    field("sheet-status").textContent = files.length + (files.length === 1 ? " file" : " files") + " shown of " + data.files.length;
    writeAddress();
  }

  function turn(by) {
    page += by;
    render();
  }

  function chooseFilter(name, value) {
    filters[name].value = value;
    page = 1;
    render();
    field("sheet-title").scrollIntoView();
  }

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
  document.addEventListener("keydown", (event) => {
    const typing = event.target instanceof HTMLInputElement || event.target instanceof HTMLSelectElement;
    if (typing || event.altKey || event.ctrlKey || event.metaKey) return;
    if ((event.key === "ArrowRight" || event.key === "PageDown") && !field("page-next").disabled) {
      event.preventDefault();
      turn(1);
    } else if ((event.key === "ArrowLeft" || event.key === "PageUp") && !field("page-previous").disabled) {
      event.preventDefault();
      turn(-1);
    }
  });
  window.addEventListener("hashchange", () => { readAddress(); render(); });
  // The reader's own time beside each UTC time, where the browser gives it.
  for (const time of document.querySelectorAll("time[data-utc]")) {
    const local = localText(Number(time.dataset.utc));
    if (local) time.after(element("span", "local", "your time: " + local));
  }
  readAddress();
  render();
})();
