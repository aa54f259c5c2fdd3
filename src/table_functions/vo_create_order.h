// Building one index order from key and condition texts, with progress on
// tables of more than 100 records.
#pragma once

#include <cstdint>
#include <string>

namespace brinsolate {

class VOBJECT;

// VOCREATEORDEREX in the work area of cAlias; the previous area is selected again.
bool VOCREATEORDER(VOBJECT* oFirst, VOBJECT* oSecond, VOBJECT* oThird, VOBJECT* oProgressBar, const std::string& cAlias,
                   const std::string& cKey, const std::string& cTag, const std::string& cIndexFile,
                   const std::string& cFor, bool lDescending);
// oFirst: the control for the file line, or the owner of the progress window
// the builder opens when oSecond (the tag line) is not given; oThird: the
// record counter; oProgressBar: a bar 0..100. TRUE when the index file exists afterwards.
bool VOCREATEORDEREX(VOBJECT* oFirst, VOBJECT* oSecond, VOBJECT* oThird, VOBJECT* oProgressBar, const std::string& cKey,
                     const std::string& cTag, const std::string& cIndexFile, const std::string& cFor, bool lDescending);
// The per-step progress at record nRecord of nCount: counter text, bar
// position, the elapsed time of a WININDEXES window, queued messages. TRUE.
// cIndexFile is not used.
bool MYINDEXPROGRESS(VOBJECT* oWindow, VOBJECT* oCounter, VOBJECT* oProgressBar, const std::string& cIndexFile,
                     uint32_t nRecord, uint32_t nCount);

}  // namespace brinsolate
