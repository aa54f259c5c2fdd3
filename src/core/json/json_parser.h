#pragma once
// Reads JSON texts into a JSONVALUE tree and writes a tree back to text.
//
// Every server answer passes through here, so the reader treats its input as
// hostile: it never reads outside the text, bounds the nesting depth, and
// reports the first fault as "JSONParser:<routine> - Error: <message>.
// Position = <offset>/<length>" in CERRMSG. A load succeeded exactly when
// CERRMSG is empty afterwards.
//
// A text in memory is read where it lies. The writer assembles its text, and
// a file is read, in one buffer made when first needed: its size grows
// (doubling up to 1 MB, then by 1 MB) to fit the largest text loaded or
// written, so a tree is written back without regrowing, and never shrinks.
// SAVETOSTRING hands a long text over in the buffer itself, and the next
// save makes a new one of the same size.
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json_arena.h"
#include "core/json/json_array.h"
#include "core/json/json_object.h"
#include "core/json/json_value.h"

namespace brinsolate {

class JSONPARSER : public VOBJECT {
    DECLARE_CLASS(JSONPARSER, VOBJECT)

    JSONPARSER();

    std::string CERRMSG;                  // the last error; empty after a good load or save
    bool LESCAPESLASHESONOUTPUT = false;  // the writer writes "/" as "\/"

    // The root: a value of type 5 (object) or 6 (array).
    const JsonValueRef& ROOTJSON() const { return OROOTJSON; }
    // Any other value is refused and the root becomes an empty object.
    const JsonValueRef& ROOTJSON(JsonValueRef root);
    // A new empty root array (lArray) or object.
    const JsonValueRef& INITROOTJSON(bool lArray);

    // A text beginning "ERROR" (any case) is the server's own error message:
    // it goes to CERRMSG unchanged and the root stays as it was.
    bool LOADFROMSTRING(std::string_view text);
    // The caller keeps its bytes; the tree holds copies of what it needs.
    bool LOADFROMMEMORY(const char* data, std::size_t length);
    // A file that cannot be read, or is empty, answers FALSE and leaves
    // CERRMSG and the root as they were.
    bool LOADFROMFILE(const std::string& fileName);

    // Writes the root compact (lIndent FALSE) or indented with CR LF.
    bool SAVETOMEMORY(bool lIndent);
    std::string SAVETOSTRING(bool lIndent);
    bool SAVETOFILE(const std::string& fileName, bool lIndent);

    // The text the last SAVETOMEMORY wrote, valid until the next load or save.
    std::string_view SavedText() const { return {PBUFFER.data(), DWLENGTH}; }
    // The size of the buffer the parser holds on to between loads and saves
    // (once made).
    std::size_t BufferSize() const { return DWBUFFERSIZE; }

    // Objects and arrays nest at most this deep; deeper texts are refused
    // instead of exhausting the stack.
    static constexpr int kMaxNesting = 512;

private:
    // Buffer.
    void ALLOCBUFFER();
    void ADDTOBUFFERSLOW(std::string_view text);
    void EXPANDBUFFER(std::size_t nNeeded);
    // Inline: the writer calls it for every piece, most of them a byte or two.
    void ADDTOBUFFER(std::string_view text) {
        if (DWLENGTH + text.size() > PBUFFER.size()) return ADDTOBUFFERSLOW(text);
        std::memcpy(PBUFFER.data() + DWLENGTH, text.data(), text.size());
        DWLENGTH += text.size();
    }

    // Reader.
    bool PARSE(const char* text, std::size_t length);
    std::size_t PARSEOBJECT(std::size_t nStart, JSONOBJECT& object, int nLevel);
    std::size_t PARSEARRAY(std::size_t nStart, JSONARRAY& array, int nLevel);
    struct ListSyntax {
        const char* method;           // the routine named in messages
        int close;                    // the closing byte
        const char* closeNotAllowed;  // the message for a close after a comma
    };
    template <class ReadItem, class SeparatorError>
    std::size_t ParseItems(std::size_t nStart, const ListSyntax& syntax, ReadItem readItem,
                           SeparatorError separatorError);
    struct KeysRead;
    std::size_t ParseMember(std::size_t p, JSONOBJECT& object, KeysRead& keys, int nLevel);
    std::size_t ParseValue(std::size_t p, int nLevel, const char* method, std::vector<JsonValueRef>& into,
                           std::string_view key);
    std::size_t PARSESTRING(std::size_t nStart, std::string& text);
    std::size_t ReadString(std::size_t nStart, std::string& decoded, std::string_view& bytes);
    JsonValueRef PARSEOTHERSIMPLEVALUE(std::string_view text);
    template <class Node>
    std::shared_ptr<Node> NewNode();
    std::size_t GETSTRINGAT(std::size_t p, std::string_view& text) const;
    std::size_t SKIPEMPTY(std::size_t p) const;
    int BYTEATOFFSET(std::size_t p) const;
    void Fail(const char* method, const std::string& message, std::size_t offset);
    void SETERR(const char* method, const std::string& message, std::size_t offset);

    // Writer.
    void WRITEVALUE(const JSONVALUE& value, int nLevel, bool lIndent);
    void WRITEOBJECT(const JSONOBJECT& object, int nLevel, bool lIndent);
    void WRITEARRAY(const JSONARRAY& array, int nLevel, bool lIndent);
    void AddQuotedString(std::string_view text);
    void AddBlanks(std::size_t count);

    JsonValueRef OROOTJSON;
    // Empty until made; then DWBUFFERSIZE long, the text written being its
    // first DWLENGTH bytes, so that SAVETOSTRING can hand it over whole.
    std::string PBUFFER;
    std::size_t DWLENGTH = 0;
    std::size_t DWBUFFERSIZE = 0;
    bool LOK = true;
    const char* text_ = nullptr;  // the text being read
    std::size_t textLength_ = 0;
    JsonArena* arena_ = nullptr;  // where the nodes of the text being read are made
    // The values of the arrays being read, and per depth the pair count and
    // the keys of the last object read there (emptied for each text). Kept
    // with their room from one text to the next, taken by each read from a
    // process-wide spare list: a parser is often made for a single answer,
    // and growing them anew cost more than reading a small one.
    struct PendingItems {
        std::vector<JsonValueRef> values;
        std::vector<std::size_t> pairCounts;
        std::vector<JSONOBJECT::KeyList> keyLists;
        std::string text;  // the string value being read
    };
    struct GiveBackPending {
        void operator()(PendingItems* items) const;
    };
    using PendingLease = std::unique_ptr<PendingItems, GiveBackPending>;
    static PendingLease TakePending();
    PendingItems* pending_ = nullptr;
};

}  // namespace brinsolate
