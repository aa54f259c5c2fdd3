// Named texts kept in memory, as the user's registry key keeps the requests
// sent once (text_request_store.h): a test reads and damages them between
// one store and the next, and may end the program at a write.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "link/server/text_request_store.h"

namespace brinsolate::test {

// What outlives each store over it, as the registry outlives a program.
struct KeptSections {
    std::map<std::string, std::map<std::string, std::string>> sections;
    int named = 0;
};

class MemorySections : public TextSections {
public:
    // `beforeWrite` runs before each write: a test's kill throws there.
    explicit MemorySections(KeptSections& kept, std::function<void()> beforeWrite = {})
        : kept_(kept), beforeWrite_(std::move(beforeWrite)) {}

    std::vector<std::string> Names() override {
        std::vector<std::string> names;
        for (const auto& [name, values] : kept_.sections) names.push_back(name);
        return names;
    }
    // As the registry reader takes it: 2047 characters at most.
    std::string Text(const std::string& name, const char* value) override {
        const auto section = kept_.sections.find(name);
        if (section == kept_.sections.end()) return {};
        const auto text = section->second.find(value);
        return text == section->second.end() ? std::string() : text->second.substr(0, 2047);
    }
    void Write(const std::string& name, const char* value, const std::string& text) override {
        if (beforeWrite_) beforeWrite_();
        kept_.sections[name][value] = text;
    }
    void Remove(const std::string& name) override { kept_.sections.erase(name); }
    std::string NewName(std::int64_t sentAt) override {
        return std::to_string(sentAt) + "-1-" + std::to_string(++kept_.named);
    }

private:
    KeptSections& kept_;
    std::function<void()> beforeWrite_;
};

}  // namespace brinsolate::test
