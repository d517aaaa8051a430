/*
 * Builds a write from two steps: writeTemp() puts the text into the path plus ".tmp" and flushes
 * it, then replaceWithTemp() renames that file over the target. The flush has to come first, or a
 * crash could leave a renamed file whose contents never reached the disk. writeText() runs the
 * pair for one file, while writeTexts() finishes the first step for the whole list before it
 * starts the second. The std::filesystem calls on the disk take an error_code, so their failures
 * come back as results, not exceptions.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// Temporary files still to write before the interrupted one; -1 when none is interrupted.
int g_interruptAfter = -1;

// Reads errno, so call it before close() or unlink() can overwrite the value.
std::string reason() {
    return std::strerror(errno);
}

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    // write() may take only part of the text: if 6 of 10 bytes are accepted, the next call starts
    // at offset 6 and asks for 4. An empty text skips the loop and succeeds.
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string tempOf(const std::string& path) {
    return path + ".tmp";
}

// The text into the target's temporary file, flushed to disk.
bool writeTemp(const std::string& path, const std::string& text) {
    const std::string temp = tempOf(path);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        ZM_LOG_ERROR("files", "cannot write " + temp + ": " + reason());
        return false;
    }
    if (!writeAll(fd, text) || ::fsync(fd) != 0) {
        ZM_LOG_ERROR("files", "cannot write " + temp + ": " + reason());
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    ::close(fd);
    // The post-decrement disarms itself: armed with 1, the first file sees 1 and passes, the
    // second sees 0 and stops, and the counter is back at -1.
    if (g_interruptAfter >= 0 && g_interruptAfter-- == 0)
        return false;
    return true;
}

bool replaceWithTemp(const std::string& path) {
    const std::string temp = tempOf(path);
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        ZM_LOG_ERROR("files", "cannot replace " + path + ": " + reason());
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent path, which stands for the current folder.
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// The temporary files of files[from, to) go.
void discardTemps(const std::vector<std::pair<std::string, std::string>>& files, size_t from, size_t to) {
    for (size_t k = from; k < to; ++k)
        ::unlink(tempOf(files[k].first).c_str());
}

}  // namespace

bool Files::exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool Files::isFolder(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

bool Files::createFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // create_directories() also returns false for a folder that already exists, so the result is
    // judged by looking afterwards; ec only supplies the message.
    if (isFolder(path))
        return true;
    ZM_LOG_ERROR("files", "cannot create folder " + path + ": " + ec.message());
    return false;
}

std::optional<std::string> Files::readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        ZM_LOG_ERROR("files", "cannot read " + path);
        return std::nullopt;
    }
    return buffer.str();
}

bool Files::writeText(const std::string& path, const std::string& text) {
    return writeTemp(path, text) && replaceWithTemp(path);
}

bool Files::writeTexts(const std::vector<std::pair<std::string, std::string>>& files) {
    for (size_t i = 0; i < files.size(); ++i) {
        if (!writeTemp(files[i].first, files[i].second)) {
            // Clears only the files before i: on a real error writeTemp() has removed its own, and
            // an interrupted one must stay behind.
            discardTemps(files, 0, i);
            return false;
        }
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (!replaceWithTemp(files[i].first)) {
            // Targets before i are already renamed and replaceWithTemp() has unlinked the
            // temporary file of i, so only later ones remain.
            discardTemps(files, i + 1, files.size());
            return false;
        }
    }
    return true;
}

bool Files::remove(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    // A missing file makes remove() return false without setting ec, so ec alone marks a failure.
    if (ec) {
        ZM_LOG_ERROR("files", "cannot delete " + path + ": " + ec.message());
        return false;
    }
    return true;
}

void Files::interruptNextWriteForTests(int skip) {
    g_interruptAfter = skip < 0 ? 0 : skip;
}

}  // namespace engine
