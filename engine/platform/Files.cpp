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

bool g_interruptNextWrite = false;

std::string reason() {
    return std::strerror(errno);
}

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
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
    const std::string temp = path + ".tmp";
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
    if (g_interruptNextWrite) {
        g_interruptNextWrite = false;
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        ZM_LOG_ERROR("files", "cannot replace " + path + ": " + reason());
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool Files::remove(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) {
        ZM_LOG_ERROR("files", "cannot delete " + path + ": " + ec.message());
        return false;
    }
    return true;
}

void Files::interruptNextWriteForTests() {
    g_interruptNextWrite = true;
}

}  // namespace engine
