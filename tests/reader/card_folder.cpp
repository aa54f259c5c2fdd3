/*
 * Keeps the simulated reader's state as plain files in one folder, so separate processes share it:
 * card images, the name of the card on the reader, injected faults and a call log. Every method
 * builds its path from the folder path and reads or rewrites the file on the spot, caching
 * nothing, so a change made by the card command is seen at the library's next call. Faults are
 * read whole, changed and written back whole. The call log only grows.
 */
#include "reader/card_folder.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

namespace brinsolate::reader_sim {
namespace {

constexpr const char* kCardExtension = ".card";
constexpr const char* kPresentFile = "present";
constexpr const char* kFaultsFile = "faults";
constexpr const char* kCallLogFile = "calls.log";

// Indexed by the Fault enum's value, so the names must follow the enum's order; both hold ten
// entries.
constexpr const char* kFaultNames[] = {"open",  "close", "reset", "status",   "select",
                                       "login", "read",  "write", "tag_type", "serial_length"};

const char* FaultName(Fault fault) { return kFaultNames[static_cast<int>(fault)]; }

// A missing or unreadable file reads as no lines. One trailing carriage return is stripped, so a
// file with CRLF endings gives the same lines.
std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Lines without "=" are skipped, and a later line for the same name overrides an earlier one.
// "read=-3" gives {"read": -3}. std::stoi takes the leading number and ignores what follows it, so
// "read=5x" gives 5.
std::map<std::string, int> ReadFaults(const std::string& path) {
    std::map<std::string, int> faults;
    for (const std::string& line : ReadLines(path)) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        try {
            faults[line.substr(0, equals)] = std::stoi(line.substr(equals + 1));
        } catch (const std::exception&) {
            // A line a person mistyped injects nothing.
        }
    }
    return faults;
}

// Truncates and rewrites the whole file; the map's ordering writes the lines sorted by name.
void WriteFaults(const std::string& path, const std::map<std::string, int>& faults) {
    std::ofstream out(path, std::ios::trunc);
    for (const auto& [name, value] : faults) out << name << '=' << value << '\n';
}

}  // namespace

CardFolder::CardFolder(std::string path) : path_(std::move(path)) {}

// At most 64 letters, digits, "-" and "_": no separator or dot can enter a name, so "../x" and
// "a/b" are refused.
bool CardFolder::IsValidCardName(const std::string& name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

std::string CardFolder::File(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

std::string CardFolder::CardFile(const std::string& name) const { return File(name + kCardExtension); }

std::string CardFolder::CreateFactoryCard(const std::string& name, const Uid& uid) const {
    if (!IsValidCardName(name)) return "Invalid card name \"" + name + "\": use letters, digits, \"-\" and \"_\"";
    std::error_code error;
    // A missing folder is created. Its error is not reported here; a failed Save below reports the
    // failure instead.
    std::filesystem::create_directories(path_, error);
    const std::string file = CardFile(name);
    // An existing card is never overwritten, so create cannot reset a card's data or keys.
    if (std::filesystem::exists(file, error)) return "Card \"" + name + "\" exists already";
    if (!CardImage::FactoryBlank(uid).Save(file)) return "Cannot write " + file;
    return {};
}

std::string CardFolder::PresentCard(const std::string& name) const {
    // The card must exist and load as a full image before it can be laid on the reader.
    if (!IsValidCardName(name) || !LoadCard(name)) return "No card \"" + name + "\" in " + path_;
    std::ofstream out(File(kPresentFile), std::ios::trunc);
    out << name << '\n';
    out.close();
    // The stream is checked after close, so a write error that shows only when the buffer is
    // flushed is still reported.
    return out ? std::string() : "Cannot write " + File(kPresentFile);
}

std::string CardFolder::RemoveCard() const {
    std::error_code error;
    // Removing a file that is not there sets no error, so removing when no card lies on the reader
    // succeeds.
    std::filesystem::remove(File(kPresentFile), error);
    return error ? "Cannot remove " + File(kPresentFile) + ": " + error.message() : std::string();
}

std::string CardFolder::PresentCardName() const {
    const std::vector<std::string> lines = ReadLines(File(kPresentFile));
    // Only the first line counts. A name that breaks the naming rule reads as no card, so a
    // hand-edited file cannot point outside the folder.
    if (lines.empty() || !IsValidCardName(lines.front())) return {};
    return lines.front();
}

std::optional<CardImage> CardFolder::LoadCard(const std::string& name) const { return CardImage::Load(CardFile(name)); }

bool CardFolder::SaveCard(const std::string& name, const CardImage& card) const { return card.Save(CardFile(name)); }

void CardFolder::SetFault(Fault fault, int value) const {
    // Read, change and rewrite: faults already set are kept, and setting the same fault again
    // replaces its value.
    std::map<std::string, int> faults = ReadFaults(File(kFaultsFile));
    faults[FaultName(fault)] = value;
    WriteFaults(File(kFaultsFile), faults);
}

void CardFolder::ClearFaults() const {
    std::error_code error;
    std::filesystem::remove(File(kFaultsFile), error);
}

std::optional<int> CardFolder::FaultValue(Fault fault) const {
    const std::map<std::string, int> faults = ReadFaults(File(kFaultsFile));
    const auto found = faults.find(FaultName(fault));
    if (found == faults.end()) return std::nullopt;
    return found->second;
}

void CardFolder::AppendCall(const std::string& line) const {
    // Opens, appends one line and closes on every call, so each line is on disk at once for other
    // processes to read.
    std::ofstream(File(kCallLogFile), std::ios::app) << line << '\n';
}

std::vector<std::string> CardFolder::Calls() const { return ReadLines(File(kCallLogFile)); }

}  // namespace brinsolate::reader_sim
