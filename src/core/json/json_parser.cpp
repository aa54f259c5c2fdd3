#include "core/json/json_parser.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace brinsolate {
namespace {

constexpr std::size_t kFirstBufferSize = 65536;
constexpr std::size_t kLinearGrowth = 1048576;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

JSONPARSER::JSONPARSER() : DWBUFFERSIZE(kFirstBufferSize) { INITROOTJSON(false); }

const JsonValueRef& JSONPARSER::ROOTJSON(JsonValueRef root) {
    if (root && (root->JSONTYPE() == kJsonObject || root->JSONTYPE() == kJsonArray)) OROOTJSON = std::move(root);
    else INITROOTJSON(false);
    return OROOTJSON;
}

const JsonValueRef& JSONPARSER::INITROOTJSON(bool lArray) {
    auto root = std::make_shared<JSONVALUE>();
    if (lArray) root->VALASARRAY(std::make_shared<JSONARRAY>());
    else root->VALASOBJECT(std::make_shared<JSONOBJECT>());
    return ROOTJSON(std::move(root));
}

void JSONPARSER::ALLOCBUFFER() {
    if (PBUFFER.empty()) PBUFFER.resize(DWBUFFERSIZE);
}

// Without a buffer only the size grows; the buffer is made at that size when
// first needed.
void JSONPARSER::EXPANDBUFFER(std::size_t nNeeded) {
    if (DWBUFFERSIZE >= nNeeded) return;
    std::size_t size = DWBUFFERSIZE;
    while (size < nNeeded) size += size <= kLinearGrowth ? size : kLinearGrowth;
    if (!PBUFFER.empty()) {
        // Made at the exact size: growing a string in place would round its
        // room up to twice the old one.
        std::string grown;
        grown.reserve(size);
        grown.append(PBUFFER, 0, DWLENGTH);
        grown.resize(size);
        PBUFFER = std::move(grown);
    }
    DWBUFFERSIZE = size;
}

void JSONPARSER::ADDTOBUFFERSLOW(std::string_view text) {
    EXPANDBUFFER(DWLENGTH + text.size());
    ALLOCBUFFER();
    std::memcpy(PBUFFER.data() + DWLENGTH, text.data(), text.size());
    DWLENGTH += text.size();
}

bool JSONPARSER::LOADFROMSTRING(std::string_view text) {
    if (text.size() >= 5) {
        std::string head(text.substr(0, 5));
        for (char& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (head == "ERROR") {
            CERRMSG = std::string(text);
            return false;
        }
    }
    return LOADFROMMEMORY(text.data(), text.size());
}

bool JSONPARSER::LOADFROMMEMORY(const char* data, std::size_t length) {
    // A held buffer too small for writing this tree back goes; the writer
    // makes it anew at the grown size.
    DWLENGTH = 0;
    if (DWBUFFERSIZE < length) {
        PBUFFER = std::string();
        EXPANDBUFFER(length);
    }
    return PARSE(data, length);
}

bool JSONPARSER::LOADFROMFILE(const std::string& fileName) {
    FileHandle file(std::fopen(fileName.c_str(), "rb"));
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return false;
    const long size = std::ftell(file.get());
    if (size <= 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) return false;
    // Read straight into the buffer: a short read fails before anything is parsed.
    DWLENGTH = 0;
    EXPANDBUFFER(static_cast<std::size_t>(size));
    ALLOCBUFFER();
    if (std::fread(PBUFFER.data(), 1, static_cast<std::size_t>(size), file.get()) != static_cast<std::size_t>(size))
        return false;
    return PARSE(PBUFFER.data(), static_cast<std::size_t>(size));
}

void JSONPARSER::Fail(const char* method, const std::string& message, std::size_t offset) {
    LOK = false;
    SETERR(method, message, offset);
}

void JSONPARSER::SETERR(const char* method, const std::string& message, std::size_t offset) {
    CERRMSG = std::string("JSONParser:") + method + " - Error: " + message + ". Position = " + std::to_string(offset) +
              "/" + std::to_string(textLength_);
}

DEFINE_CLASS(JSONPARSER)

}  // namespace brinsolate
