#include "link/server/registry_request_store.h"

#include "core/registry/registry_functions.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {
namespace {

constexpr std::string_view kSection = "SentRequests";

class RegistrySections : public TextSections {
public:
    std::vector<std::string> Names() override { return RegistrySectionSubkeys(kSection); }
    std::string Text(const std::string& name, const char* value) override {
        return QZREGGETSTRINGEX(SectionOf(name), value, "");
    }
    void Write(const std::string& name, const char* value, const std::string& text) override {
        QZREGWRITESTRING(SectionOf(name), value, text);
    }
    void Remove(const std::string& name) override { QZREGDELETEKEY(SectionOf(name)); }
    std::string NewName(std::int64_t sentAt) override {
        // One count for every store of the process: a session made anew must not
        // name a request as the one before it named one in the same second.
        static unsigned sequence = 0;
        return std::to_string(sentAt) + "-" + std::to_string(::GetCurrentProcessId()) + "-" +
               std::to_string(++sequence);
    }

private:
    static std::string SectionOf(const std::string& name) { return std::string(kSection) + "\\" + name; }
};

}  // namespace

RegistryRequestStore::RegistryRequestStore() : TextRequestStore(std::make_unique<RegistrySections>()) {}

}  // namespace brinsolate
