#pragma once
// Whole-file operations for saves and settings. Writing is atomic: the text goes to a temporary
// file beside the target, is flushed to disk, then renamed over the target, so that a crash or a
// full disk leaves either the old file or the new one, never half of one. Failures return false
// (or nothing) and write the reason to the debug log.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Files {
public:
    static bool exists(const std::string& path);
    static bool isFolder(const std::string& path);
    // Creates the folder and its parents; true when it exists afterwards.
    static bool createFolder(const std::string& path);
    static std::optional<std::string> readText(const std::string& path);
    static bool writeText(const std::string& path, const std::string& text);
    // Files that belong together (path, text): every text goes to its temporary file first, and
    // only when all are written are they renamed over their targets, in the order given. A failed
    // write leaves every target as it was and no temporary file behind; a rename that fails after
    // an earlier one succeeded leaves the earlier targets new and the rest old.
    static bool writeTexts(const std::vector<std::pair<std::string, std::string>>& files);
    // True when the file is gone afterwards (also when it was never there).
    static bool remove(const std::string& path);

    // For tests: the next temporary file written, after `skip` others, is the last: the write
    // stops there as a crash would (the temporary file left behind, the target untouched) and
    // returns false.
    static void interruptNextWriteForTests(int skip = 0);
};

}  // namespace engine
