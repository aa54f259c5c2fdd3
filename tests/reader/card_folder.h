// The folder the simulated reader works in, shared by the reader library, the
// card command and the tests:
//   NAME.card   one 1 KB image per card
//   present     the name of the card lying on the reader (no file: no card)
//   faults      injected faults, one "name=value" a line
//   calls.log   one line per library call, with its result
// Card names are letters, digits, "-" and "_", so a name never leaves the folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reader/card_image.h"

namespace brinsolate::reader_sim {

// What a test or a person can make the simulated reader do wrong. The entry
// point faults make that call answer the given error code where it would
// have succeeded; TagType and SerialLength change what a successful select
// reports.
enum class Fault { Open, Close, Reset, Status, Select, Login, Read, Write, TagType, SerialLength };

class CardFolder {
public:
    explicit CardFolder(std::string path);
    const std::string& Path() const { return path_; }

    static bool IsValidCardName(const std::string& name);

    // Each answers an empty text on success, else what went wrong.
    std::string CreateFactoryCard(const std::string& name, const Uid& uid) const;
    std::string PresentCard(const std::string& name) const;
    std::string RemoveCard() const;

    // The name of the card on the reader; empty when there is none.
    std::string PresentCardName() const;
    std::optional<CardImage> LoadCard(const std::string& name) const;
    bool SaveCard(const std::string& name, const CardImage& card) const;

    void SetFault(Fault fault, int value) const;
    void ClearFaults() const;
    std::optional<int> FaultValue(Fault fault) const;

    void AppendCall(const std::string& line) const;
    std::vector<std::string> Calls() const;

private:
    std::string File(const std::string& name) const;
    std::string CardFile(const std::string& name) const;

    std::string path_;
};

}  // namespace brinsolate::reader_sim
