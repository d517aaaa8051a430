#include "saves/SaveCodec.h"

#include "engine/platform/JsonText.h"
#include "records/MyItem.h"
#include "records/MyMessage.h"
#include "records/MyNode.h"
#include "records/MyRole.h"
#include "records/RoleTask.h"

namespace {

// Records take serials when they are made; parsing makes many, and a refused file must leave no
// trace. Every serial counter goes back as it was when the guard ends.
class SerialCounters {
public:
    SerialCounters()
        : saved_{ZongMen::idIndexStart, MyRole::idStart, ZhanDouInfo::idStart,
                 RoleTask::idStart,     ZiYuan::idStart, MyMessage::idStart,
                 MyItem::idStart,       MyNode::idStart, SaveDatas::idStart_All} {}
    ~SerialCounters() {
        ZongMen::idIndexStart = saved_[0];
        MyRole::idStart = saved_[1];
        ZhanDouInfo::idStart = saved_[2];
        RoleTask::idStart = saved_[3];
        ZiYuan::idStart = saved_[4];
        MyMessage::idStart = saved_[5];
        MyItem::idStart = saved_[6];
        MyNode::idStart = saved_[7];
        SaveDatas::idStart_All = saved_[8];
    }
    SerialCounters(const SerialCounters&) = delete;
    SerialCounters& operator=(const SerialCounters&) = delete;

private:
    int saved_[9];
};

template <class T>
ReadResult<T> readRecord(std::string_view text, size_t maxBytes) {
    ReadResult<T> result;
    const SerialCounters counters;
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

std::string writeSaveDatas(const SaveDatas& datas) {
    return engine::json::writeText(datas);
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
