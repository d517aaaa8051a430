#include "saves/SaveCodec.h"

#include <array>
#include <tuple>
#include <type_traits>

#include "engine/platform/JsonText.h"
#include "records/MyItem.h"
#include "records/MyMessage.h"
#include "records/MyNode.h"
#include "records/MyRole.h"
#include "records/RoleTask.h"
#include "saves/SaveRegistries.h"

namespace {

template <class T>
ReadResult<T> readRecord(std::string_view text, size_t maxBytes) {
    ReadResult<T> result;
    // Records take serials when they are made; parsing makes many, and a refused file must leave
    // no trace.
    const SaveSerials::Guard serials;
    try {
        T value;
        engine::json::TextLimits limits;
        limits.maxBytes = maxBytes;
        limits.maxDepth = SaveCodec::kMaxDepth;
        limits.maxElementBytes = SaveCodec::kMaxElementBytes;
        engine::json::readText(text, value, limits);
        result.value = std::move(value);
    } catch (const engine::json::JsonError& e) {
        result.error = e.what();
    } catch (const std::bad_alloc&) {
        result.error = "not enough memory to read the file";
    }
    return result;
}

}  // namespace

namespace {

// Every counter a reading takes serials from: the six a snapshot carries, then those of items,
// map nodes and snapshots, which it does not.
static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(save_registries::kCounters)>> + 3 ==
              std::tuple_size_v<SaveSerials::Values>);

std::array<int*, std::tuple_size_v<SaveSerials::Values>> serialCounters() {
    std::array<int*, std::tuple_size_v<SaveSerials::Values>> out{};
    size_t i = 0;
    for (const auto& counter : save_registries::kCounters)
        out[i++] = counter.second;
    for (int* c : {&MyItem::idStart, &MyNode::idStart, &SaveDatas::idStart_All})
        out[i++] = c;
    return out;
}

}  // namespace

SaveSerials::Values SaveSerials::read() {
    Values v{};
    const auto counters = serialCounters();
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = *counters[i];
    return v;
}

void SaveSerials::write(const Values& v) {
    const auto counters = serialCounters();
    for (size_t i = 0; i < v.size(); ++i)
        *counters[i] = v[i];
}

std::string writeSaveDatas(const SaveDatas& datas) {
    // Room for the last snapshot's text and a little more: a world changes slowly, and the
    // tens of MiB of a large one would otherwise be copied at every doubling. Only a size hint;
    // the text is the same without it.
    static size_t lastSize = 0;
    std::string text = engine::json::writeText(datas, lastSize + lastSize / 8);
    lastSize = text.size();
    return text;
}

std::string writeCunDangItem(const CunDangItem& item) {
    return engine::json::writeText(item);
}

ReadResult<SaveDatas> readSaveDatas(std::string_view text) {
    return readRecord<SaveDatas>(text, SaveCodec::kMaxSaveBytes);
}

ReadResult<CunDangItem> readCunDangItem(std::string_view text) {
    return readRecord<CunDangItem>(text, SaveCodec::kMaxDescriptorBytes);
}
