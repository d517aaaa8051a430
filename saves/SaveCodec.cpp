#include "saves/SaveCodec.h"

#include "engine/platform/JsonRecord.h"

namespace {

template <class T>
ReadResult<T> readRecord(std::string_view text, size_t maxBytes) {
    ReadResult<T> result;
    if (text.size() > maxBytes) {
        result.error = "file too large: " + std::to_string(text.size()) + " bytes";
        return result;
    }
    try {
        T value;
        engine::json::fromJson(engine::json::parse(std::string(text)), value);
        result.value = std::move(value);
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    return result;
}

}  // namespace

std::string writeSaveDatas(const SaveDatas& datas) {
    return engine::json::dump(engine::json::toJson(datas));
}

std::string writeCunDangItem(const CunDangItem& item) {
    return engine::json::dump(engine::json::toJson(item));
}

ReadResult<SaveDatas> readSaveDatas(std::string_view text) {
    return readRecord<SaveDatas>(text, SaveCodec::kMaxSaveBytes);
}

ReadResult<CunDangItem> readCunDangItem(std::string_view text) {
    return readRecord<CunDangItem>(text, SaveCodec::kMaxDescriptorBytes);
}
