#include "saves/SaveCodec.h"

#include "engine/platform/JsonText.h"
#include "records/MyItem.h"
#include "records/MyMessage.h"
#include "records/MyNode.h"
#include "records/MyRole.h"
#include "records/RoleTask.h"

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

SaveSerials::Values SaveSerials::read() {
    return {ZongMen::idIndexStart, MyRole::idStart, ZhanDouInfo::idStart,
            RoleTask::idStart,     ZiYuan::idStart, MyMessage::idStart,
            MyItem::idStart,       MyNode::idStart, SaveDatas::idStart_All};
}

void SaveSerials::write(const Values& v) {
    ZongMen::idIndexStart = v[0];
    MyRole::idStart = v[1];
    ZhanDouInfo::idStart = v[2];
    RoleTask::idStart = v[3];
    ZiYuan::idStart = v[4];
    MyMessage::idStart = v[5];
    MyItem::idStart = v[6];
    MyNode::idStart = v[7];
    SaveDatas::idStart_All = v[8];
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
