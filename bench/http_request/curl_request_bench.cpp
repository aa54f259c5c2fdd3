// The peer half of the request benchmark: the same full request as
// request_bench.cpp (the process-code exchange plus one page, posted as the
// same multipart form) made in-process with libcurl, one easy handle reused
// as a libcurl client would. Prints the median in milliseconds; run.sh runs
// it beside the client in the same session.
//
//   curl_request_bench [COUNT [PATH [NAME=VALUE...]]]
//
// A PATH other than the server time's posts the fields after the fixed ones,
// as operator 1 at branch 1, and expects a JSON object (the paged grid's
// benchmark asks "/jsphp/luntiplist.php" so).
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "link/server/process_code.h"

namespace {

size_t Collect(char* data, size_t size, size_t count, void* answer) {
    static_cast<std::string*>(answer)->append(data, size * count);
    return size * count;
}

// POSTs `form` (or an empty body without one) and answers the answer's text.
std::string Post(CURL* curl, const std::string& url, curl_mime* form) {
    std::string answer;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
    if (form) {
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, form);
    } else {
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, nullptr);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "");
    }
    if (curl_easy_perform(curl) != CURLE_OK) return "HTTP: " + answer;
    return answer;
}

void AddField(curl_mime* form, const char* name, const std::string& value) {
    curl_mimepart* part = curl_mime_addpart(form);
    curl_mime_name(part, name);
    curl_mime_data(part, value.data(), value.size());
}

}  // namespace

int main(int argc, char** argv) {
    const char* server = std::getenv("BRI_TEST_SERVER");
    const char* webCode = std::getenv("BRI_TEST_WEBCODE");
    if (!server || !webCode) {
        std::fprintf(stderr, "curl_request_bench: run under scripts/with-wine.sh\n");
        return 2;
    }
    const int count = std::clamp(argc > 1 ? std::atoi(argv[1]) : 100, 1, 1000);
    const std::string base = std::string("http://") + server;
    const std::string path = argc > 2 ? argv[2] : "/jsphp/getserverdatetime.php";
    const bool timePage = argc <= 2;

    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    std::vector<double> times;
    for (int i = -5; i < count; ++i) {  // five warm-up requests are not counted
        const auto start = std::chrono::steady_clock::now();
        const std::string coded = Post(curl, base + "/_getcode.php", nullptr);
        curl_mime* form = curl_mime_init(curl);
        AddField(form, "processcode", brinsolate::GETCODEDECODE(brinsolate::CodedTextOfAnswer(coded), webCode));
        AddField(form, "userid", timePage ? "0" : "1");
        AddField(form, "cabang", timePage ? "0" : "1");
        AddField(form, "computer", "BENCH");
        for (int a = 3; a < argc; ++a) {
            const std::string pair = argv[a];
            const std::size_t equals = pair.find('=');
            AddField(form, pair.substr(0, equals).c_str(), equals == std::string::npos ? "" : pair.substr(equals + 1));
        }
        const std::string answer = Post(curl, base + path, form);
        curl_mime_free(form);
        const auto end = std::chrono::steady_clock::now();
        if (timePage ? answer.size() != 14 : !answer.starts_with("{\"")) {
            std::fprintf(stderr, "curl_request_bench: unexpected answer: %s\n", answer.c_str());
            return 1;
        }
        if (i >= 0) times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    curl_global_cleanup();
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    std::printf("%.3f\n", times[times.size() / 2]);
    return 0;
}
