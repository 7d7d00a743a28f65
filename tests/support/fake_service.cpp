// The fake service: cpp-httplib on 127.0.0.1 at a free port, on a thread of its own.
#include "support/fake_service.hpp"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include <httplib.h>

#include "support/loopback_server.hpp"

namespace tagharvest::testing {
namespace {

std::uint64_t fnv1a(std::string_view text) {
  std::uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

bool is_cdn_address(const std::string& text) {
  return text.starts_with("https://") &&
         (text.find("cdninstagram.com") != std::string::npos || text.find("fbcdn.net") != std::string::npos);
}

// A media path may name its size: "/media/<name>~<bytes>.<ext>"; otherwise 2 to 8 KB.
std::size_t media_size(std::string_view path, std::uint64_t seed) {
  const auto tilde = path.rfind('~');
  if (tilde != std::string_view::npos) {
    std::size_t size = 0;
    for (std::size_t i = tilde + 1; i < path.size() && path[i] >= '0' && path[i] <= '9'; ++i) size = size * 10 + (path[i] - '0');
    return size;
  }
  return 2000 + seed % 6000;
}

// A media body repeats a 64 KiB block made from the path, so any part of it can be made without
// the rest (large bodies stream) and making it costs little more than copying.
constexpr std::size_t media_block = 1u << 16;

// Every bit of the seed reaches every byte (splitmix64's mix), so two paths give the same bytes
// only when they are the same path: files that the tests find identical are the ones served so.
std::string media_pattern(std::uint64_t seed) {
  std::string block(media_block, '\0');
  for (std::size_t i = 0; i < media_block; ++i) {
    std::uint64_t z = seed + (i + 1) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    block[i] = static_cast<char>((z ^ (z >> 31)) >> 56);
  }
  return block;
}

void fill_media(const std::string& pattern, std::size_t offset, char* out, std::size_t length) {
  while (length > 0) {
    const std::size_t at = offset % media_block;
    const std::size_t n = std::min(length, media_block - at);
    std::memcpy(out, pattern.data() + at, n);
    out += n;
    offset += n;
    length -= n;
  }
}

// The page of a hashtag: its script fetches the look-up answer and adds an <img> for each post's
// largest picture; window.pictures_shown says the pictures have loaded (or failed to).
constexpr const char* tag_page = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>hashtag</title></head>
<body><main id="grid"></main>
<script>
const tag = decodeURIComponent(location.pathname.split("/")[3]);
const largest = (versions) => versions.candidates.reduce((a, b) => (b.width > a.width ? b : a)).url;
fetch("/api/v1/tags/web_info/?tag_name=" + encodeURIComponent(tag))
  .then((answer) => answer.json())
  .then((answer) => {
    const medias = answer.data.recent.sections.flatMap((s) => s.layout_content.medias.map((m) => m.media));
    const loads = medias.map((media) => new Promise((done) => {
      const shown = media.carousel_media ? media.carousel_media[0] : media;
      const picture = document.createElement("img");
      picture.onload = picture.onerror = done;
      picture.src = largest(shown.image_versions2);
      document.getElementById("grid").appendChild(picture);
    }));
    return Promise.all(loads);
  })
  .finally(() => { window.pictures_shown = true; });
</script></body></html>
)";

std::uint32_t crc32_of(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : bytes) {
    crc ^= c;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void append_be32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void append_png_chunk(std::string& out, std::string_view type, std::string_view data) {
  append_be32(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type) + std::string(data);
  out += typed;
  append_be32(out, crc32_of(typed));
}

// A picture that a browser decodes: a PNG of one pixel that carries `payload` in an ancillary
// chunk of its own, which decoders pass over. A browser keeps no bytes of a picture it could not
// decode, so pictures that a browser's capture must hold are served so.
std::string png_around(std::string_view payload) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  append_be32(header, 1);                          // width
  append_be32(header, 1);                          // height
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
  append_png_chunk(png, "IHDR", header);
  append_png_chunk(png, "tgHv", payload);
  // One row: filter 0 and an orange pixel, in one stored deflate block, and its Adler-32.
  const std::string row("\x00\xF0\x80\x20", 4);
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : row) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  std::string image_data("\x78\x01\x01\x04\x00\xFB\xFF", 7);
  image_data += row;
  append_be32(image_data, (b << 16) | a);
  append_png_chunk(png, "IDAT", image_data);
  append_png_chunk(png, "IEND", "");
  return png;
}

}  // namespace

// A plain server, or one that speaks TLS with the given certificate where cpp-httplib can.
std::unique_ptr<httplib::Server> make_server(const std::optional<tls_identity>& tls) {
  if (!tls) return std::make_unique<httplib::Server>();
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
  return std::make_unique<httplib::SSLServer>(tls->certificate_file.c_str(), tls->key_file.c_str());
#else
  throw std::runtime_error("this build of cpp-httplib cannot serve TLS");
#endif
}

struct fake_service::impl {
  explicit impl(const std::optional<tls_identity>& tls) : owner(make_server(tls)), server(*owner), secure(tls.has_value()) {
    // As a real server sends: an answer's last small segment goes out at once rather than
    // waiting for the acknowledgement that the client delays (about 40 ms a small file).
    server.set_tcp_nodelay(true);
  }
  std::unique_ptr<httplib::Server> owner;
  httplib::Server& server;
  bool secure = false;
  std::string host_name = "127.0.0.1";

  mutable std::mutex mutex;
  json look_up;
  std::map<std::string, json> sections_pages;
  std::map<std::string, json> graphql_pages;
  std::map<std::string, std::deque<canned_answer>> canned;
  std::vector<received_request> log;
  bool home_cookie = true;
  std::chrono::milliseconds media_delay{0};
  std::map<std::string, std::chrono::milliseconds> media_delays;  // by path
  std::set<std::string> held_media;                                // answered once released
  std::condition_variable media_released;
  int media_in_flight = 0;
  int max_media_in_flight = 0;

  // Records the request; returns true when a canned answer was used.
  bool before(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex);
    received_request received{request.method, request.path, {}, {}, request.remote_port};
    for (const auto& [name, value] : request.params) received.params[name] = value;
    for (const auto& [name, value] : request.headers) received.headers[name] = value;
    log.push_back(std::move(received));
    auto it = canned.find(request.path);
    if (it == canned.end() || it->second.empty()) return false;
    canned_answer answer = std::move(it->second.front());
    it->second.pop_front();
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) response.set_header(name, value);
    if (answer.cut_after == std::string::npos && answer.stall.count() == 0) {
      response.set_content(answer.body, answer.content_type.c_str());
      return true;
    }
    auto body = std::make_shared<std::string>(std::move(answer.body));
    const std::size_t sent = std::min(answer.cut_after, body->size());
    const auto stall = answer.stall;
    response.set_content_provider(
        body->size(), answer.content_type.c_str(),
        [body, sent, stall](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
          if (offset < sent) return sink.write(body->data() + offset, std::min(length, sent - offset));
          std::this_thread::sleep_for(stall);
          return false;  // closes the connection before the announced length
        });
    return true;
  }

  static void send_json(httplib::Response& response, const json* answer) {
    if (!answer) {
      response.status = 404;
      response.set_content("<html><body>Page Not Found</body></html>", "text/html");
      return;
    }
    response.set_content(answer->dump(), "application/json");
  }

  std::chrono::milliseconds request_delay{0};

  void routes() {
    server.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
      std::chrono::milliseconds delay;
      {
        std::lock_guard lock(mutex);
        delay = request_delay;
      }
      if (delay.count() > 0) std::this_thread::sleep_for(delay);
      return httplib::Server::HandlerResponse::Unhandled;
    });
    server.Get("/", [this](const httplib::Request& request, httplib::Response& response) {
      if (before(request, response)) return;
      std::lock_guard lock(mutex);
      if (home_cookie) response.set_header("Set-Cookie", "csrftoken=fakecsrf123; Path=/");
      response.set_content("<!DOCTYPE html><html><body>home</body></html>", "text/html");
    });
    // The hashtag's page as a browser shows it: it asks for the look-up answer and shows each
    // post's picture (a carousel's first, a video's cover), so a browser capture of it holds the
    // answer and the bytes of those pictures, while a carousel's other files and the videos were
    // never loaded.
    server.Get(R"(/explore/tags/([^/]+)/)", [this](const httplib::Request& request, httplib::Response& response) {
      if (before(request, response)) return;
      response.set_content(tag_page, "text/html; charset=utf-8");
    });
    server.Get("/api/v1/tags/web_info/", [this](const httplib::Request& request, httplib::Response& response) {
      if (before(request, response)) return;
      std::lock_guard lock(mutex);
      send_json(response, look_up.is_null() ? nullptr : &look_up);
    });
    server.Post(R"(/api/v1/tags/([^/]+)/sections/)", [this](const httplib::Request& request, httplib::Response& response) {
      if (before(request, response)) return;
      std::lock_guard lock(mutex);
      const auto it = sections_pages.find(request.get_param_value("max_id"));
      send_json(response, it == sections_pages.end() ? nullptr : &it->second);
    });
    server.Get("/api/v1/tags/logged_out_web_info/", [this](const httplib::Request& request, httplib::Response& response) {
      if (before(request, response)) return;
      std::lock_guard lock(mutex);
      const auto it = graphql_pages.find(request.get_param_value("max_id"));
      send_json(response, it == graphql_pages.end() ? nullptr : &it->second);
    });
    server.Get(R"(/media/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
      std::chrono::milliseconds delay;
      {
        std::lock_guard lock(mutex);
        const auto own = media_delays.find(request.path);
        delay = own != media_delays.end() ? own->second : media_delay;
        max_media_in_flight = std::max(max_media_in_flight, ++media_in_flight);
      }
      std::this_thread::sleep_for(delay);
      {
        std::unique_lock lock(mutex);
        // A release that never comes fails the test instead of hanging it.
        media_released.wait_for(lock, std::chrono::seconds(10), [&] { return !held_media.contains(request.path); });
        --media_in_flight;
      }
      if (before(request, response)) return;
      const std::uint64_t seed = fnv1a(request.path);
      const std::size_t size = media_size(request.path, seed);
      if (size <= (1u << 20) || request.path.ends_with(".png")) {
        response.set_content(media_bytes(request.path), "application/octet-stream");
        return;
      }
      auto pattern = std::make_shared<std::string>(media_pattern(seed));
      response.set_content_provider(size, "application/octet-stream",
                                    [pattern](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      std::string chunk(std::min(length, media_block), '\0');
                                      fill_media(*pattern, offset, chunk.data(), chunk.size());
                                      return sink.write(chunk.data(), chunk.size());
                                    });
    });
  }

  // Last, so that it stops the server before the state its handlers use goes away.
  std::optional<loopback_listener> listener;
};

bool fake_service::can_serve_tls() {
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
  return true;
#else
  return false;
#endif
}

fake_service::fake_service(std::optional<tls_identity> tls) : impl_(std::make_unique<impl>(tls)) {
  impl_->routes();
  impl_->listener.emplace(impl_->server);
}

fake_service::~fake_service() = default;

std::string fake_service::url() const {
  return (impl_->secure ? "https://" : "http://") + impl_->host_name + ":" + std::to_string(impl_->listener->port());
}

void fake_service::set_host_name(std::string name) {
  std::lock_guard lock(impl_->mutex);
  impl_->host_name = std::move(name);
}

int fake_service::port() const { return impl_->listener->port(); }

void fake_service::set_look_up(json answer) {
  std::lock_guard lock(impl_->mutex);
  impl_->look_up = std::move(answer);
}

void fake_service::set_sections_page(const std::string& max_id, json block) {
  std::lock_guard lock(impl_->mutex);
  impl_->sections_pages[max_id] = std::move(block);
}

void fake_service::set_graphql_page(const std::string& max_id, json answer) {
  std::lock_guard lock(impl_->mutex);
  impl_->graphql_pages[max_id] = std::move(answer);
}

void fake_service::push_answer(const std::string& path, canned_answer answer) {
  std::lock_guard lock(impl_->mutex);
  impl_->canned[path].push_back(std::move(answer));
}

void fake_service::set_request_delay(std::chrono::milliseconds delay) {
  std::lock_guard lock(impl_->mutex);
  impl_->request_delay = delay;
}

void fake_service::set_media_delay(std::chrono::milliseconds delay) {
  std::lock_guard lock(impl_->mutex);
  impl_->media_delay = delay;
}

void fake_service::hold_media(const std::string& path) {
  std::lock_guard lock(impl_->mutex);
  impl_->held_media.insert(path);
}

void fake_service::release_media(const std::string& path) {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->held_media.erase(path);
  }
  impl_->media_released.notify_all();
}

void fake_service::set_media_delay(const std::string& path, std::chrono::milliseconds delay) {
  std::lock_guard lock(impl_->mutex);
  impl_->media_delays[path] = delay;
}

int fake_service::max_concurrent_media() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->max_media_in_flight;
}

void fake_service::set_home_cookie(bool sets_cookie) {
  std::lock_guard lock(impl_->mutex);
  impl_->home_cookie = sets_cookie;
}

std::string fake_service::media_bytes(std::string_view path) {
  const std::uint64_t seed = fnv1a(path);
  std::string bytes(media_size(path, seed), '\0');
  fill_media(media_pattern(seed), 0, bytes.data(), bytes.size());
  return path.ends_with(".png") ? png_around(bytes) : bytes;
}

std::string fake_service::media_url(const std::string& name) const { return url() + "/media/" + name; }

std::vector<received_request> fake_service::requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->log;
}

int fake_service::count(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  int n = 0;
  for (const auto& request : impl_->log) n += request.path == path ? 1 : 0;
  return n;
}

int fake_service::count_starting_with(const std::string& prefix) const {
  std::lock_guard lock(impl_->mutex);
  int n = 0;
  for (const auto& request : impl_->log) n += request.path.starts_with(prefix) ? 1 : 0;
  return n;
}

json fake_service::rewrite_media_urls(json answer) const {
  if (answer.is_object() || answer.is_array()) {
    for (auto& value : answer) value = rewrite_media_urls(std::move(value));
  } else if (answer.is_string() && is_cdn_address(answer.get<std::string>())) {
    const std::string original = answer.get<std::string>();
    const bool video = original.find(".mp4") != std::string::npos;
    answer = media_url("cdn" + std::to_string(fnv1a(original) % 1000000007ull) + (video ? ".mp4" : ".jpg"));
  }
  return answer;
}

json api_item(const fake_service& service, const item_spec& wanted) { return api_item(service.url(), wanted); }

json api_item(const std::string& base_url, const item_spec& wanted) {
  auto versions = [&](const std::string& name, const char* ext) {
    const std::size_t bytes = std::string_view(ext) == ".mp4" ? wanted.video_bytes : wanted.image_bytes;
    const std::string sized = bytes ? "~" + std::to_string(bytes) : "";
    // The larger version comes second, so the client must pick by size, not by position.
    const std::string media = base_url + "/media/";
    if (std::string_view(ext) == ".jpg") ext = wanted.picture_extension.c_str();
    return json::array({{{"width", 320}, {"height", 400}, {"url", media + name + "_small" + ext}},
                        {{"width", 1080}, {"height", 1350}, {"url", media + name + sized + ext}}});
  };
  const std::string& media_code = wanted.media_code.empty() ? wanted.code : wanted.media_code;
  json item = {{"taken_at", wanted.taken_at}, {"pk", 3000000000000000001ull}, {"code", wanted.code},
               {"media_type", wanted.media_type}};
  if (!wanted.no_user) item["user"] = {{"username", wanted.user}, {"pk", 42}};
  item["caption"] = wanted.null_caption ? json(nullptr) : json{{"text", wanted.caption}};
  if (wanted.media_type == 8) {
    json children = json::array();
    for (std::size_t i = 0; i < wanted.children.size(); ++i) {
      const std::string name = media_code + "_child" + std::to_string(i + 1);
      json child = {{"media_type", wanted.children[i]}, {"image_versions2", {{"candidates", versions(name, ".jpg")}}}};
      if (wanted.children[i] == 2) child["video_versions"] = versions(name, ".mp4");
      children.push_back(std::move(child));
    }
    item["carousel_media"] = std::move(children);
    item["carousel_media_count"] = wanted.children.size();
  } else {
    item["image_versions2"] = {{"candidates", versions(media_code, ".jpg")}};
    if (wanted.media_type == 2) item["video_versions"] = versions(media_code, ".mp4");
  }
  return item;
}

json sections_block(const std::vector<json>& items, const std::string& next_max_id) {
  json sections = json::array();
  for (std::size_t i = 0; i < items.size(); i += 3) {
    json medias = json::array();
    for (std::size_t j = i; j < items.size() && j < i + 3; ++j) medias.push_back({{"media", items[j]}});
    sections.push_back({{"layout_type", "media_grid"}, {"feed_type", "media"}, {"layout_content", {{"medias", medias}}}});
  }
  return {{"sections", sections},
          {"more_available", !next_max_id.empty()},
          {"next_max_id", next_max_id},
          {"next_page", 2},
          {"next_media_ids", json::array({3000000000000000123ull})}};
}

json look_up_answer(const std::vector<json>& items, const std::string& next_max_id) {
  return {{"data",
           {{"name", "fake"},
            {"media_count", items.size()},
            {"top", sections_block({}, "")},
            {"recent", sections_block(items, next_max_id)}}}};
}

std::string fixture_path(std::string_view name) {
  return std::string(TAGHARVEST_FIXTURES_DIR) + "/" + std::string(name);
}

json load_fixture(std::string_view name) {
  std::ifstream in(fixture_path(name));
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

}  // namespace tagharvest::testing
