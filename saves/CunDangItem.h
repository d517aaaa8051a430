#pragma once
// A save slot's descriptor, the small file beside the snapshot that the slot list reads for the
// caption; and the two save folders under the data root.
#include <string>

struct CunDangItem {
    // What this game writes into every descriptor; no reader compares a file's version with them.
    static constexpr int versionType_0 = 1;
    static constexpr const char* version_0 = "1.1.07";
    // The autosave slot, whose caption says so.
    static constexpr const char* autoSaveSlot = "dang6";

    int versionType = 0;
    std::string version;
    int saveDataId = 0;
    std::string shuoMing;

    // The snapshot folder and the descriptor folder: the data root joined as plain text, each
    // ending in '/'. Asked each time, so that a test's redirected data root is followed.
    static std::string dataPath();
    static std::string dangItemPath();

    // "<sect>   <difficulty>    <year>年第<day>天", with "天（自动）" for the autosave slot; the
    // difficulty name is empty outside types 1 to 4.
    static std::string caption(const std::string& zmName, int nanDuType, int years, int days,
                               const std::string& slotName);
    // A descriptor as this game writes it: version 1 "1.1.07", the snapshot's id and the caption.
    static CunDangItem make(int saveDataId, std::string shuoMing);

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("versionType", self.versionType);
        v("version", self.version);
        v("saveDataId", self.saveDataId);
        v("shuoMing", self.shuoMing);
    }
};
