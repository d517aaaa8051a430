#pragma once
// RecordRef<T>: a shared, nullable reference to a nested record, as persons and sites hold their
// sub-records (a task shared by the disciples of one order, the equipped weapon that is also the
// slot's item). Copies share the record. Saved as the record itself; an empty reference is saved
// as a blank record, and reading always gives a record back.
//
// Liveness. A person or a site leaves the world (dead and cleared, expelled, an ended site) while
// others still hold it: a task, a relation, a panel, an agent. Holding weakly alone cannot say
// "gone", since any strong holder keeps the record alive. So a removable record carries a removed
// mark (RecordLife), set by the one operation that removes it, markRemoved(), and never cleared.
// The mark is not saved: the removing operation also decides whether its owner list keeps the
// record (a destroyed sect stays in the site list). Rule for holders:
// - the owner lists (a site's members, the site list) hold RecordRef;
// - everyone else that keeps a person or a site across frames (panels, agents, messages, tasks)
//   holds RecordWeak, whose lock() answers null once the record is removed or freed; a strong
//   holder that cannot hold weakly checks live() before every use.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/platform/JsonRecord.h"

// The record written for an empty reference. Records whose construction takes a serial specialise
// this so that writing a save takes none.
template <class T>
struct RecordBlank {
    static const T& get() {
        static const T blank{};
        return blank;
    }
};

// The removed mark of a person or a site; not saved.
class RecordLife {
public:
    bool isRemoved() const { return removed_; }
    // The record left the world: every holder answers "gone" from now on.
    void markRemoved() { removed_ = true; }

private:
    bool removed_ = false;
};

template <class T>
class RecordRef {
public:
    RecordRef() = default;
    RecordRef(std::nullptr_t) {}
    explicit RecordRef(std::shared_ptr<T> p) : p_(std::move(p)) {}
    // A reference to a new record holding `value`.
    RecordRef(T value) : p_(std::make_shared<T>(std::move(value))) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> &&(!std::is_same_v<U, T>)RecordRef(const RecordRef<U>& other)
        : p_(other.shared()) {}

    template <class... Args>
    static RecordRef make(Args&&... args) {
        return RecordRef(std::make_shared<T>(std::forward<Args>(args)...));
    }

    T* get() const { return p_.get(); }
    T* operator->() const { return p_.get(); }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    const std::shared_ptr<T>& shared() const { return p_; }
    void reset() { p_.reset(); }

    // Identity, not contents.
    friend bool operator==(const RecordRef& a, const RecordRef& b) { return a.p_ == b.p_; }
    friend bool operator==(const RecordRef& a, std::nullptr_t) { return a.p_ == nullptr; }

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        if constexpr (std::is_const_v<Self>) {
            const T& record = self.p_ ? *self.p_ : RecordBlank<T>::get();
            T::jsonFields(record, v);
        } else if constexpr (std::is_same_v<V, engine::json::detail::KeyNames>) {
            // Listing the keys must not create records (a new task would take a serial); the
            // key lister only reads the names.
            T::jsonFields(const_cast<T&>(self.p_ ? *self.p_ : RecordBlank<T>::get()), v);
        } else {
            if (!self.p_)
                self.p_ = std::make_shared<T>();
            T::jsonFields(*self.p_, v);
        }
    }

private:
    std::shared_ptr<T> p_;
};

// A strong reference that still points into the world.
template <class T>
bool live(const RecordRef<T>& r) {
    if constexpr (std::is_base_of_v<RecordLife, T>) {
        return r && !r->isRemoved();
    } else {
        return static_cast<bool>(r);
    }
}

// A weak reference to a shared record: it neither keeps the record nor answers for one that left.
template <class T>
class RecordWeak {
public:
    RecordWeak() = default;
    RecordWeak(std::nullptr_t) {}
    RecordWeak(const RecordRef<T>& r) : p_(r.shared()) {}

    // The record while it is in the world, else null.
    RecordRef<T> lock() const {
        RecordRef<T> r(p_.lock());
        return ::live(r) ? r : RecordRef<T>();
    }
    bool live() const { return static_cast<bool>(lock()); }
    void reset() { p_.reset(); }

private:
    std::weak_ptr<T> p_;
};
