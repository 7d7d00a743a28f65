// fake-service: the tests' fake of the photo service as a program, for benchmarks and for
// looking at the window during a run. Prints its address, serves until standard input closes.
//
//   fake-service [--posts N] [--delay-ms D] [--image-bytes B] [--video-bytes B]
//                [--carousel N] [--big-video BYTES] [--curl-config FILE OUTDIR]
//                [--page-size N] [--caption-bytes B] [--carousels-only] [--showcase]
//                [--capture FILE]
//
// The listing of hashtag "bench" repeats photo, photo, photo, video, carousel (N items) and
// comes in pages of 30 (--page-size); --carousels-only makes every post a carousel, and
// --caption-bytes gives every post a caption of that length. --big-video serves one post: a video of BYTES. --curl-config writes a
// curl config that makes the requests of a run, in its order, one after another. --showcase
// makes the listing look like a person's: eight owners, two weeks of days, captions with several
// hashtags, and every 40th post a repost of an earlier one's picture (the same bytes).
// --capture writes a browser capture (HAR) of the listing, as Chromium saves one after a person
// scrolled the hashtag's page to its end: the look-up answer and each further page, with their
// posts' media on this fake; it holds no media body, so an import of it fetches every file as a
// run does.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "support/fake_service.hpp"
#include "support/har_writer.hpp"

namespace {

using namespace tagharvest::testing;

struct settings {
  int posts = 200;
  int delay_ms = 0;
  std::size_t image_bytes = 200 * 1000;
  std::size_t video_bytes = 5 * 1000 * 1000;
  int carousel = 10;
  std::size_t big_video = 0;
  std::string curl_config;
  std::string curl_out;
  std::size_t page_size = 30;
  std::size_t caption_bytes = 0;
  bool carousels_only = false;
  bool showcase = false;
  std::string capture;
};

// A post of the showcase listing: its owner, day and caption vary as a real hashtag's do.
item_spec showcase_post(int i, const std::string& code) {
  static const char* owners[] = {"lena.waves", "marco_photo", "sunset.hunter", "aiko", "noor.travels",
                                 "the_blue_hour", "pedro.m", "yusuf_sky"};
  static const char* tags[] = {"beach", "sea", "sky", "travel", "goldenhour", "nature", "clouds", "summer"};
  static const char* openings[] = {"Last light over the bay", "Nothing beats this view \xF0\x9F\x8C\x85",
                                   "\xD8\xBA\xD8\xB1\xD9\x88\xD8\xA8 \xD8\xA7\xD9\x84\xD8\xB4\xD9\x85\xD8\xB3",
                                   "Chasing colours again", "Evening walk, no filter",
                                   "\"Golden\" doesn't cover it"};
  const int owner = (i * 7 + i / 9) % 8;
  const int day = (i * i + 3 * i) % 17 < 12 ? (i * 5) % 14 : (i * 3) % 6;  // some days busier than others
  item_spec post{.code = code, .user = owners[owner]};
  post.caption = std::string(openings[i % 6]) + " #sunset #" + tags[i % 8] + (i % 3 == 0 ? std::string(" #") + tags[(i + 1 + (i / 3) % 7) % 8] : "");
  post.taken_at = 1764547200 + 86400LL * day + 3607LL * (i % 20);  // two weeks from 2025-12-01
  if (i % 40 == 39) post.media_code = "B" + std::to_string(i - 20);
  return post;
}

std::vector<json> listing(const fake_service& service, const settings& s, std::vector<std::string>& media) {
  std::vector<json> items;
  if (s.big_video) {
    items.push_back(api_item(service, {.code = "BIG1", .media_type = 2, .image_bytes = 1000, .video_bytes = s.big_video}));
    media.push_back(service.media_url("BIG1~" + std::to_string(s.big_video) + ".mp4"));
    return items;
  }
  const std::string caption = s.caption_bytes ? std::string(s.caption_bytes, 'c') : "A photo #sunset";
  for (int i = 0; i < s.posts; ++i) {
    const std::string code = "B" + std::to_string(i);
    const std::string image = "~" + std::to_string(s.image_bytes) + ".jpg";
    if (s.showcase) {
      item_spec post = showcase_post(i, code);
      post.image_bytes = s.image_bytes;
      post.video_bytes = s.video_bytes;
      if (i % 9 == 4) post.media_type = 2;
      if (i % 11 == 6) post.media_type = 8, post.children = {1, 1, 1};
      items.push_back(api_item(service, post));
      continue;
    }
    switch (s.carousels_only ? 4 : i % 5) {
      case 3:
        items.push_back(api_item(service, {.code = code, .caption = caption, .media_type = 2, .image_bytes = s.image_bytes,
                                           .video_bytes = s.video_bytes}));
        media.push_back(service.media_url(code + "~" + std::to_string(s.video_bytes) + ".mp4"));
        break;
      case 4:
        items.push_back(api_item(service, {.code = code, .caption = caption, .media_type = 8,
                                           .children = std::vector<int>(s.carousel, 1), .image_bytes = s.image_bytes}));
        for (int c = 1; c <= s.carousel; ++c) media.push_back(service.media_url(code + "_child" + std::to_string(c) + image));
        break;
      default:
        items.push_back(api_item(service, {.code = code, .caption = caption, .image_bytes = s.image_bytes}));
        media.push_back(service.media_url(code + image));
    }
  }
  return items;
}

void write_curl_config(const settings& s, const fake_service& service, int pages, const std::vector<std::string>& media) {
  std::ofstream out(s.curl_config);
  int n = 0;
  // The service's pages are asked for compressed, as the run asks for them: the same requests,
  // so the server's time to compress them weighs on both alike. Media are asked for as they are.
  auto entry = [&](const std::string& url, const std::string& data, bool compressed) {
    if (n > 0) out << "next\n";
    out << "url = \"" << url << "\"\noutput = \"" << s.curl_out << "/" << n++ << "\"\n";
    if (!data.empty()) out << "data = \"" << data << "\"\n";
    if (compressed) out << "compressed\n";
  };
  entry(service.url() + "/", "", true);
  entry(service.url() + "/api/v1/tags/web_info/?tag_name=bench", "", true);
  for (int p = 1; p < pages; ++p) {
    entry(service.url() + "/api/v1/tags/bench/sections/",
          "include_persistent=0&surface=grid&tab=recent&max_id=p" + std::to_string(p) + "&page=2&next_media_ids=%5B1%5D", true);
  }
  for (const auto& url : media) entry(url, "", false);
}

// The listing's pages as the browser received them: the first one answering the look-up, each
// further one the sections request that asked for it.
void write_listing_capture(const settings& s, const fake_service& service, const std::vector<json>& answers) {
  std::vector<har_entry> entries;
  for (std::size_t page = 0; page < answers.size(); ++page) {
    har_entry entry{.url = service.url() + (page == 0 ? "/api/v1/tags/web_info/?tag_name=bench" : "/api/v1/tags/bench/sections/"),
                    .body = answers[page].dump()};
    if (page > 0) entry.request_extra = {{"method", "POST"}};
    entries.push_back(std::move(entry));
  }
  tagharvest::testing::write_capture(s.capture, har_text(entries));
}

}  // namespace

int main(int argc, char** argv) {
  settings s;
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&] { return i + 1 < args.size() ? args[++i] : std::string("0"); };
    if (a == "--posts") s.posts = std::stoi(value());
    else if (a == "--delay-ms") s.delay_ms = std::stoi(value());
    else if (a == "--image-bytes") s.image_bytes = std::stoull(value());
    else if (a == "--video-bytes") s.video_bytes = std::stoull(value());
    else if (a == "--carousel") s.carousel = std::stoi(value());
    else if (a == "--big-video") s.big_video = std::stoull(value());
    else if (a == "--curl-config") { s.curl_config = value(); s.curl_out = value(); }
    else if (a == "--page-size") s.page_size = std::stoull(value());
    else if (a == "--caption-bytes") s.caption_bytes = std::stoull(value());
    else if (a == "--carousels-only") s.carousels_only = true;
    else if (a == "--showcase") s.showcase = true;
    else if (a == "--capture") s.capture = value();
    else { std::cerr << "fake-service: unknown argument " << a << '\n'; return 2; }
  }

  fake_service service;
  std::vector<std::string> media;
  const std::vector<json> items = listing(service, s, media);
  int pages = 0;
  std::vector<json> answers;
  for (std::size_t start = 0; start < items.size(); start += s.page_size, ++pages) {
    const std::vector<json> page(items.begin() + static_cast<long>(start),
                                 items.begin() + static_cast<long>(std::min(items.size(), start + s.page_size)));
    const std::string next = start + s.page_size < items.size() ? "p" + std::to_string(pages + 1) : "";
    answers.push_back(pages == 0 ? look_up_answer(page, next) : sections_block(page, next));
    if (pages == 0) service.set_look_up(answers.back());
    else service.set_sections_page("p" + std::to_string(pages), answers.back());
  }
  if (items.empty()) service.set_look_up(look_up_answer({}, ""));
  if (!s.capture.empty()) write_listing_capture(s, service, answers);
  service.set_request_delay(std::chrono::milliseconds(s.delay_ms));
  if (!s.curl_config.empty()) write_curl_config(s, service, pages, media);

  std::cout << service.url() << std::endl;
  while (std::cin.get() != EOF) {
  }
  return 0;
}
