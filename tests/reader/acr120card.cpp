// acr120card: lays simulated cards on the simulated reader and takes them off,
// and makes factory-new cards, in the card folder the reader library uses.
#include <cstdio>
#include <random>
#include <string>

#include "reader/card_folder.h"
#include "reader/card_folder_setting.h"

namespace {

using brinsolate::reader_sim::CardFolder;
using brinsolate::reader_sim::Uid;

// The usage text is a printf format whose one %s takes the card folder's path, so it is printed
// with fprintf and that path rather than as plain text.
constexpr const char* kUsage =
    "Usage:\n"
    "  acr120card create NAME [UID]   make a factory-new card (UID: 8 hexadecimal digits, random when left out)\n"
    "  acr120card present NAME        lay the card on the reader\n"
    "  acr120card remove              take the card off the reader\n"
    "Cards are kept in %s (set BRINSOLATE_CARD_FOLDER to use another folder).\n";

// Accepts exactly eight hexadecimal digits in either case and fills the four UID bytes two digits
// at a time, in order: "0A1b2C3d" gives 0x0A, 0x1B, 0x2C, 0x3D. Any other text answers false and
// leaves uid untouched.
bool ParseUid(const std::string& text, Uid& uid) {
    if (text.size() != 8 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    for (size_t i = 0; i < uid.size(); ++i)
        uid[i] = static_cast<uint8_t>(std::stoul(text.substr(i * 2, 2), nullptr, 16));
    return true;
}

// Each byte takes the low eight bits of one draw from std::random_device.
Uid RandomUid() {
    std::random_device random;
    Uid uid;
    for (uint8_t& byte : uid) byte = static_cast<uint8_t>(random());
    return uid;
}

// An empty error means success: the done text goes to standard output and the exit code is 0.
// Otherwise the error goes to standard error, prefixed with the program's name, and the exit code
// is 1.
int Finish(const std::string& error, const std::string& done) {
    if (!error.empty()) {
        std::fprintf(stderr, "acr120card: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", done.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A null module makes the fallback folder the one beside this program's own executable, since
    // GetModuleFileNameA takes null as the running executable.
    const CardFolder folder(brinsolate::reader_sim::CardFolderSetting(nullptr));
    const std::string command = argc > 1 ? argv[1] : "";
    const std::string name = argc > 2 ? argv[2] : "";

    // The UID is drawn before parsing, so a left-out UID stays random and a given one overwrites
    // it. A wrong argument count for any command falls through to the usage text and exit code 2.
    if (command == "create" && (argc == 3 || argc == 4)) {
        Uid uid = RandomUid();
        if (argc == 4 && !ParseUid(argv[3], uid))
            return Finish(std::string("UID must be 8 hexadecimal digits: ") + argv[3], {});
        char uidText[16];
        // %02X prints each byte as two uppercase digits, so the UID always shows as eight
        // characters and fits the 16-byte buffer.
        std::snprintf(uidText, sizeof uidText, "%02X%02X%02X%02X", uid[0], uid[1], uid[2], uid[3]);
        return Finish(folder.CreateFactoryCard(name, uid), "Created card " + name + " with UID " + uidText);
    }
    if (command == "present" && argc == 3)
        return Finish(folder.PresentCard(name), "Card " + name + " lies on the reader");
    if (command == "remove" && argc == 2) return Finish(folder.RemoveCard(), "No card on the reader");

    std::fprintf(stderr, kUsage, folder.Path().c_str());
    return 2;
}
