// Reading a large browser capture: one written as Chromium writes it (a few hundred answers of
// posts among thousands of base64 pictures), then read as an import reads it.
//   capture_bench write FILE [MB [PICTURES]]
//                                   writes a capture of about MB megabytes (700 unless given),
//                                   PICTURES after each answer (9 unless given; 0: answers alone,
//                                   the most posts a capture of that size can hold)
//   capture_bench read FILE [URL]   reads it; prints the seconds, the peak memory in MiB, and
//                                   what it found (URL: the service's address, as --service-url)
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "collect/service/browser_capture.hpp"

namespace {

using nlohmann::json;

// write_capture numbers posts from a * posts_per_answer, so answer 0 holds posts 0 to 29 and
// answer 1 holds 30 to 59. Because 30 is a multiple of 5, each answer also has the same mix of
// media types.
constexpr std::size_t posts_per_answer = 30;
constexpr std::size_t picture_bytes = 200 * 1024;

std::string base64_of(const std::string& bytes) {
  static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  // Every started group of three bytes becomes four characters. The 204800 bytes of a picture make
  // 68267 groups, so 273068 characters, and the last group has two bytes and ends in one '='.
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // Positions past the end read as zero, which lets the last group be built like the others. The
    // cast to unsigned char keeps bytes of 128 and above from spreading sign bits over their
    // neighbours in value.
    const auto byte = [&](std::size_t at) { return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0u; };
    const unsigned value = (byte(i) << 16) | (byte(i + 1) << 8) | byte(i + 2);
    text += alphabet[(value >> 18) & 63];
    text += alphabet[(value >> 12) & 63];
    // One byte left over gives two characters and "==", two bytes give three characters and "=".
    text += i + 1 < bytes.size() ? alphabet[(value >> 6) & 63] : '=';
    text += i + 2 < bytes.size() ? alphabet[value & 63] : '=';
  }
  return text;
}

// A signed address on the content network, as the service writes them.
std::string media_address(std::size_t number, const char* extension) {
  return "https://scontent-fra5-1.cdninstagram.com/v/t51.29350-15/" + std::to_string(4000000000 + number) +
         "_n." + extension + "?stp=dst-jpg_e35_p1080x1080&_nc_ht=scontent-fra5-1.cdninstagram.com&_nc_cat=1" +
         "&_nc_ohc=R3GzEa-UmegAX_fiIJ5&edm=ABZsPhsBAAAA&ccb=7-5&oh=00_AfBx3nW8&oe=6576D61D&_nc_sid=4efc9f";
}

json version_list(std::size_t number, const char* extension) {
  // The smaller version takes the next number, so its address is also the full-size one of the
  // picture numbered one higher.
  return json::array({{{"width", 1080}, {"height", 1350}, {"url", media_address(number, extension)}},
                      {{"width", 640}, {"height", 800}, {"url", media_address(number + 1, extension)}}});
}

// An API item as the service's pages receive it, with the fields a listing does not read too.
json post(std::size_t number) {
  // The remainder picks the type: post 0 is a carousel (8), post 1 a video (2), posts 2 to 4
  // pictures (1), and post 5 a carousel again. An answer of 30 thus has 6 carousels, 6 videos and
  // 18 pictures.
  const int media_type = number % 5 == 0 ? 8 : number % 5 == 1 ? 2 : 1;
  json item = {{"taken_at", 1700000000 + number},
               {"pk", 3000000000000000000ull + number},
               {"id", std::to_string(3000000000000000000ull + number) + "_123"},
               {"code", "C" + std::to_string(100000000 + number)},
               {"media_type", media_type},
               {"like_count", number % 1000},
               {"comment_count", number % 50},
               {"original_width", 1080},
               {"original_height", 1350},
               {"user", {{"pk", "123"}, {"username", "user_" + std::to_string(number % 997)},
                         {"full_name", "Someone"}, {"profile_pic_url", media_address(number + 7, "jpg")}}},
               {"caption", {{"text", "A day at the sea #sunset #sea " + std::string(240, 'w')}, {"pk", "9"}}}};
  if (media_type == 8) {
    json children = json::array();
    for (std::size_t child = 0; child < 3; ++child) {
      // Children are numbered from ten times the post's number: post 5 has 50, 51 and 52. Post 0
      // has 0, 1 and 2, the numbers write_capture gives the first pictures.
      children.push_back({{"id", std::to_string(number * 10 + child)},
                          {"media_type", 1},
                          {"image_versions2", {{"candidates", version_list(number * 10 + child, "jpg")}}}});
    }
    item["carousel_media"] = children;
  } else {
    // A carousel has versions in its children alone; a picture or video has them on the item
    // itself, and a video adds its mp4 versions to these.
    item["image_versions2"] = {{"candidates", version_list(number, "jpg")}};
  }
  if (media_type == 2) item["video_versions"] = version_list(number, "mp4");
  return item;
}

std::string answer(std::size_t first_post) {
  json medias = json::array();
  for (std::size_t i = 0; i < posts_per_answer; ++i) medias.push_back({{"media", post(first_post + i)}});
  json section = {{"layout_type", "media_grid"}, {"layout_content", {{"medias", medias}}}, {"feed_type", "media"}};
  return json{{"sections", json::array({section})}, {"more_available", true}, {"next_max_id", "QVFE"},
              {"status", "ok"}}
      .dump();
}

// One entry as Chromium writes it: two-space indentation, its headers, its timings.
void write_entry(std::ofstream& out, const std::string& url, const std::string& mime, const std::string& text,
                 bool base64, bool last) {
  // The entry goes straight to the stream, not into a JSON tree, so the size of the capture does
  // not decide the memory needed to write it. The commas are therefore kept by hand here.
  out << "      {\n        \"_initiator\": {\n          \"type\": \"script\"\n        },\n"
         "        \"_priority\": \"High\",\n        \"_resourceType\": \"fetch\",\n"
         "        \"cache\": {},\n        \"connection\": \"443\",\n        \"request\": {\n"
         "          \"method\": \"GET\",\n          \"url\": "
      << json(url).dump() << ",\n          \"httpVersion\": \"http/2.0\",\n          \"headers\": [\n";
  // Each of these headers ends in a comma because x-asbd-id follows them and closes the list
  // without one.
  for (const char* name : {":authority", "accept", "accept-language", "referer", "user-agent", "x-ig-app-id"}) {
    out << "            {\n              \"name\": \"" << name << "\",\n              \"value\": \"value of " << name
        << "\"\n            },\n";
  }
  // Base64 text is only put in quotes, as its alphabet has nothing that JSON must escape. An
  // answer is JSON itself, so it is dumped once more as a string, which escapes its quotes.
  out << "            {\n              \"name\": \"x-asbd-id\",\n              \"value\": \"359341\"\n            }\n"
         "          ],\n          \"queryString\": [],\n          \"cookies\": [],\n          \"headersSize\": -1,\n"
         "          \"bodySize\": 0\n        },\n        \"response\": {\n          \"status\": 200,\n"
         "          \"statusText\": \"\",\n          \"httpVersion\": \"http/2.0\",\n          \"headers\": [\n"
         "            {\n              \"name\": \"content-type\",\n              \"value\": \""
      << mime << "\"\n            }\n          ],\n          \"cookies\": [],\n          \"content\": {\n"
      << "            \"size\": " << text.size() << ",\n            \"mimeType\": \"" << mime
      << "\",\n            \"text\": " << (base64 ? "\"" + text + "\"" : json(text).dump())
      << (base64 ? ",\n            \"encoding\": \"base64\"" : "")
      << "\n          },\n          \"redirectURL\": \"\",\n          \"headersSize\": -1,\n          \"bodySize\": -1,\n"
         "          \"_transferSize\": 1234,\n          \"_error\": null\n        },\n"
         "        \"serverIPAddress\": \"157.240.0.174\",\n        \"startedDateTime\": \"2026-12-17T09:00:00.000Z\",\n"
         "        \"time\": 120.5,\n        \"timings\": {\n          \"blocked\": 1.2,\n          \"dns\": -1,\n"
         "          \"ssl\": -1,\n          \"connect\": -1,\n          \"send\": 0.2,\n          \"wait\": 100.1,\n"
         "          \"receive\": 19\n        }\n      }"
      << (last ? "\n" : ",\n");
}

int write_capture(const char* file, std::size_t megabytes, std::size_t pictures_per_answer) {
  // The fixed seed gives the same picture bytes on each run, so captures written with the same
  // arguments can be compared.
  std::mt19937_64 random(7);
  std::string picture(picture_bytes, '\0');
  for (char& byte : picture) byte = static_cast<char>(random());
  // Encoded once and used for every picture entry: the bodies are all alike, and only their
  // addresses differ.
  const std::string picture_text = base64_of(picture);
  // An estimate of the bytes per answer: a fifth is added for escaping and the entry around it,
  // and 1400 for the entry around each picture. Nine pictures alone come to 2470212 bytes.
  const std::size_t per_answer = answer(0).size() * 12 / 10 + pictures_per_answer * (picture_text.size() + 1400);
  // The division rounds down and one is added, so even 0 megabytes gives one answer and the
  // entries are never empty. With 700 and 9 there are at most 284.
  const std::size_t answers = megabytes * 1000000 / per_answer + 1;
  std::ofstream out(file, std::ios::binary);
  out << "{\n  \"log\": {\n    \"version\": \"1.2\",\n    \"creator\": {\n      \"name\": \"WebInspector\",\n"
         "      \"version\": \"537.36\"\n    },\n    \"pages\": [],\n    \"entries\": [\n";
  for (std::size_t a = 0; a < answers; ++a) {
    // An answer is the last entry only when no pictures follow it; otherwise the final picture of
    // the final answer is. Exactly one entry must go without its comma, or the JSON is broken.
    write_entry(out, "https://www.instagram.com/api/v1/tags/sea/sections/", "application/json; charset=utf-8",
                answer(a * posts_per_answer), false, a + 1 == answers && pictures_per_answer == 0);
    for (std::size_t p = 0; p < pictures_per_answer; ++p) {
      const bool last = a + 1 == answers && p + 1 == pictures_per_answer;
      // The number is that of a post in the same answer, for up to 30 pictures. Picture 2 of
      // answer 1 is number 32, a plain picture post, so the capture holds the body for that post's
      // full-size address.
      write_entry(out, media_address(a * posts_per_answer + p, "jpg"), "image/jpeg", picture_text, true, last);
    }
  }
  out << "    ]\n  }\n}\n";
  std::printf("%zu answers of %zu posts, %zu pictures\n", answers, posts_per_answer, answers * pictures_per_answer);
  return out ? 0 : 1;
}

int read_capture(const char* file, const char* service_url) {
  const auto start = std::chrono::steady_clock::now();
  const auto capture = tagharvest::browser_capture::read(file, service_url);
  // The clock stops here, so neither the summary nor the look-up of a body below counts as
  // reading.
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  rusage usage{};
  // The peak covers the whole process so far, including memory already released, and is taken
  // before a body is asked for. Linux gives it in KiB, hence the division by 1024 when printing.
  getrusage(RUSAGE_SELF, &usage);
  const auto& summary = capture.summary();
  // Calling front on an empty list is undefined, so a capture without posts asks for an empty
  // address instead.
  const auto body = capture.media_body(capture.posts().empty() ? "" : capture.posts().front().media_url);
  std::printf("%.3f s, peak %.1f MiB: %zu entries, %zu answers, %zu posts, %zu media bodies, first body %zu bytes\n",
              seconds.count(), static_cast<double>(usage.ru_maxrss) / 1024, summary.entries, summary.service_answers,
              summary.posts_found, summary.media_bodies, body ? body->size() : 0);
  // Finding no posts counts as failure, so a script can tell from the exit code.
  return summary.posts_found > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // With fewer than two arguments the mode stays empty and matches neither branch, so argv[2] is
  // not touched and the usage line is printed.
  const std::string mode = argc >= 3 ? argv[1] : "";
  if (mode == "write" && argc <= 5) {
    return write_capture(argv[2], argc >= 4 ? std::stoul(argv[3]) : 700, argc == 5 ? std::stoul(argv[4]) : 9);
  }
  // The default is the host that write_capture puts in its answers' addresses, so a written
  // capture can be read without naming a URL.
  if (mode == "read" && argc <= 4) return read_capture(argv[2], argc == 4 ? argv[3] : "https://www.instagram.com");
  std::fprintf(stderr, "usage: capture_bench write FILE [MB [PICTURES]] | capture_bench read FILE [URL]\n");
  return 2;
}
