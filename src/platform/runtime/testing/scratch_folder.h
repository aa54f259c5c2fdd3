// A folder of one test's own for its scratch files, made empty and removed
// with everything in it when the object goes. Two runs of the tests at once
// on one machine (two builds, or one build's tests run twice) never meet in
// it: its name carries the process id and a count, and it is made only where
// no folder stood, as a process of another Wine server may have the same id.
// A second program that works in it is handed its path.
//
//   const ScratchFolder folder("tables");  // <temp>/bri_tables_<pid>_1
//   areas.Create(folder / "TILL.DBF", fields);
//   VOOPEN("TILL.DBF", "TILL", Array(), folder.Folder(), false);
#pragma once

#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/runtime/process_id.h"

namespace brinsolate::testing {

class ScratchFolder {
public:
    // Below the temporary folder, or below `parent` when one is given.
    explicit ScratchFolder(const std::string& stem = "test", const std::filesystem::path& parent = {}) {
        static std::atomic<int> made = 0;
        const std::filesystem::path below = parent.empty() ? std::filesystem::temp_directory_path() : parent;
        std::filesystem::create_directories(below);
        for (int tries = 0; tries < 1000; ++tries) {
            name_ = "bri_" + Plain(stem) + "_" + std::to_string(ProcessId()) + "_" + std::to_string(++made);
            if (std::filesystem::create_directory(below / name_)) {
                path_ = (below / name_).string();
                return;
            }
        }
        throw std::runtime_error("no scratch folder could be made below " + below.string());
    }
    ~ScratchFolder() {
        std::error_code ignored;  // a file a failed test left open stays behind on Windows
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder, without a closing separator.
    const std::string& Path() const { return path_; }
    // The folder with its closing separator, as the program's folder settings hold one.
    std::string Folder() const { return (std::filesystem::path(path_) / "").string(); }
    // The folder's own name, for a path relative to its parent.
    const std::string& Name() const { return name_; }
    // The path of `name` in the folder.
    std::string operator/(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

    // Writes the file `name` with `contents` and answers its path.
    std::string Write(const std::string& name, const std::string& contents) const {
        const std::string file = *this / name;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
        return file;
    }
    // What a file holds, or "<missing>" when it cannot be read.
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        if (!in) return "<missing>";
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    // The stem with every letter a folder name may not hold as "_" (a
    // parameterised test's name holds "/").
    static std::string Plain(std::string stem) {
        for (char& c : stem)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') c = '_';
        return stem;
    }

    std::string name_;
    std::string path_;
};

}  // namespace brinsolate::testing
