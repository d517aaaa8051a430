#pragma once
// The item record every bag, warehouse, pile and slot holds, the base of weapons, pills, skills and
// facility items; plus the checked downcast and the holder for lists that mix item kinds.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

struct MyItem {
    // Kind codes of `itemType`; there is no kind 7.
    static constexpr int kWeapon = 1;
    static constexpr int kSkill = 2;
    static constexpr int kPill = 3;
    static constexpr int kMaterial = 4;
    static constexpr int kFurnace = 5;
    static constexpr int kForge = 6;
    static constexpr int kFarmland = 8;
    // Material sub-kinds of `sonType`.
    static constexpr int kHerb = 1;
    static constexpr int kOre = 2;
    static constexpr int kBeastPart = 3;

    // Last serial handed out in this run; never saved. One thread, so no lock around it.
    static int idStart;

    int id0 = 0;
    int itemId = 0;
    int itemType = 0;
    int sonType = 0;
    int pinZhi = 0;
    std::string itemName;
    int stackLimit = -1;
    int nums = 1;
    std::string shuoMing;
    std::string icoPath;
    int itemPrice = 0;
    bool isLocked = false;

    // Construction and C++ copies take no serial: a copy is the same item (a save's list entry, a
    // value handed between containers). Where the game makes a new item (a table lookup, a draw, a
    // split stack, a factory) it says so with newSerial() or withNewSerial().
    MyItem() = default;
    // Takes a serial; nothing in the game calls it.
    MyItem(int itemId0, int it0, int sonType0, int pz0, std::string itemName0, std::string shuoMing0,
           int itemPrice0, std::string icoPath0);
    MyItem(const MyItem&) = default;
    MyItem(MyItem&&) noexcept = default;
    MyItem& operator=(const MyItem&) = default;
    MyItem& operator=(MyItem&&) noexcept = default;
    virtual ~MyItem() = default;

    // Copies every field but `id0`; a null source changes nothing.
    MyItem& copyMyItem(const MyItem* inm);
    // The same record with its own class kept, serial included.
    virtual std::unique_ptr<MyItem> clone() const { return std::make_unique<MyItem>(*this); }

    // This record becomes a new item: it takes the next serial of the run.
    void newSerial() { id0 = getId0(); }
    template <class T>
    requires std::is_base_of_v<MyItem, T>
    static T withNewSerial(T item) {
        item.newSerial();
        return item;
    }

    static int getId0();
    static bool isKind(int) { return true; }

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("id0", self.id0);
        v("itemId", self.itemId);
        v("itemType", self.itemType);
        v("sonType", self.sonType);
        v("pinZhi", self.pinZhi);
        v("itemName", self.itemName);
        v("stackLimit", self.stackLimit);
        v("nums", self.nums);
        v("shuoMing", self.shuoMing);
        v("icoPath", self.icoPath);
        v("itemPrice", self.itemPrice);
        v("isLocked", self.isLocked);
    }
};

// Materials are plain MyItem records; this subclass exists with its rules but nothing makes one.
struct CaiLiao : MyItem {
    CaiLiao() = default;
    std::unique_ptr<MyItem> clone() const override { return std::make_unique<CaiLiao>(*this); }
};

// The record as its own class, or null: both the kind code and the real class must agree, so a
// record whose `itemType` claims a kind it was not built as is refused instead of misread.
template <class T>
T* itemCast(MyItem* item) {
    static_assert(std::is_base_of_v<MyItem, T>);
    if (item == nullptr || !T::isKind(item->itemType))
        return nullptr;
    return dynamic_cast<T*>(item);
}
template <class T>
const T* itemCast(const MyItem* item) {
    return itemCast<T>(const_cast<MyItem*>(item));
}

// One entry of a list that mixes item kinds. It owns its record (shared with whoever asked for it
// through share()) and keeps its class while the game runs; the save has no type tag, so it is written and
// read with the base keys only.
class AnyItem {
public:
    AnyItem() = default;
    explicit AnyItem(std::unique_ptr<MyItem> item) : item_(std::move(item)) {}
    // Holds that very record: a list that shares it (a person's equipped weapons) sees every
    // change made through the slot.
    explicit AnyItem(std::shared_ptr<MyItem> item) : item_(std::move(item)) {}
    template <class T>
    requires std::is_base_of_v<MyItem, std::remove_cvref_t<T>>
    explicit AnyItem(T&& item) : item_(std::make_shared<std::remove_cvref_t<T>>(std::forward<T>(item))) {}
    AnyItem(const AnyItem& other) : item_(other.item_ ? other.item_->clone() : nullptr) {}
    AnyItem(AnyItem&&) noexcept = default;
    AnyItem& operator=(const AnyItem& other) {
        if (this != &other)
            item_ = other.item_ ? other.item_->clone() : nullptr;
        return *this;
    }
    AnyItem& operator=(AnyItem&&) noexcept = default;

    MyItem* get() const { return item_.get(); }
    MyItem* operator->() const { return item_.get(); }
    MyItem& operator*() const { return *item_; }
    explicit operator bool() const { return item_ != nullptr; }
    template <class T>
    T* as() const {
        return itemCast<T>(item_.get());
    }
    // The record itself, shared, as its own class; null for another class or none.
    template <class T>
    std::shared_ptr<T> share() const {
        return itemCast<T>(item_.get()) ? std::static_pointer_cast<T>(item_) : nullptr;
    }

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        if constexpr (!std::is_const_v<Self>) {
            if (!self.item_)
                self.item_ = std::make_unique<MyItem>();
            MyItem::jsonFields(*self.item_, v);
        } else if (self.item_) {
            MyItem::jsonFields(static_cast<const MyItem&>(*self.item_), v);
        } else {
            MyItem::jsonFields(blank(), v);
        }
    }

private:
    static const MyItem& blank();
    // Shared only through share(); a copy of the entry is a copy of the record.
    std::shared_ptr<MyItem> item_;
};
