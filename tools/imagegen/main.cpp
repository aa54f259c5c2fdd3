// Build step: imagegen MANIFEST OUTPUT_FOLDER
// Writes one .bmp or .ico per manifest line and pictures.rc, which lists them,
// and the JPEG files of each slide series in their folders.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "picture_manifest.h"
#include "slide_pictures.h"

namespace {

// The file is opened in binary mode, so picture bytes are written exactly as given. A failure is
// only checked at the flush and is thrown with the path.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace

// Exit code 2 means the wrong argument count, 1 means any exception (reported with the manifest
// path), and 0 means success.
int main(int argc, char** argv) {
    using namespace brinsolate::imagegen;
    if (argc != 3) {
        std::cerr << "usage: imagegen MANIFEST OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        std::ostringstream text;
        // The whole manifest is read into memory before it is parsed.
        text << in.rdbuf();
        const std::vector<PictureEntry> entries = ParseManifest(text.str());
        const std::string folder = std::string(argv[2]) + "/";
        for (const PictureEntry& entry : entries) {
            // A slide series creates the folder holding its name, then writes one JPEG per number
            // from 1 to slides, all drawn from the entry's first image. The continue skips the
            // .bmp/.ico step for that entry.
            if (entry.slides > 0) {
                std::filesystem::create_directories(std::filesystem::path(folder + entry.name).parent_path());
                for (int n = 1; n <= entry.slides; ++n) {
                    const auto bytes = DrawSlideJpeg(n, entry.images.front());
                    WriteFile(folder + SlideFileName(entry, n), std::string(bytes.begin(), bytes.end()));
                }
                continue;
            }
            // An icon file is drawn from all of the entry's images, a bitmap only from the first.
            const auto bytes = entry.isIcon ? DrawIconFile(entry.name, entry.images)
                                            : DrawBitmapFile(entry.name, entry.images.front());
            WriteFile(folder + entry.name + (entry.isIcon ? ".ico" : ".bmp"), std::string(bytes.begin(), bytes.end()));
        }
        // The resource script is written after every picture, listing all entries including the
        // slide series.
        WriteFile(folder + "pictures.rc", ResourceScript(entries));
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
