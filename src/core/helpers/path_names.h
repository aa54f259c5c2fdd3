// Taking file paths apart: the file name, a folder with its closing
// backslash, and a file name with another extension.
#pragma once

#include <string>

namespace brinsolate {

// The part after the last "\"; the path itself when it has none.
std::string VORETFILENAME(const std::string& cPath);
// cDir with a closing "\"; "" for an empty or blank folder.
std::string VORETFULLPATH(const std::string& cDir);
// cFile with its extension replaced by cExt ("OLD" or ".OLD"). Only the file
// name's own extension is cut: a dot in a folder name is left alone, so the
// result always names a file in the same folder.
std::string VOCHANGEEXTFILE(const std::string& cFile, const std::string& cExt);

// The path without its trailing blanks, as the file helpers read paths.
std::string WithoutTrailingBlanks(const std::string& cPath);
// A folder path without trailing blanks and without one closing "".
std::string FolderWithoutClosingSlash(const std::string& cDir);

}  // namespace brinsolate
