#pragma once
// An ordered list that owns its entries and finds them by name.
#include <QHashFunctions>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

template <class T>
class TNamedList;

// The name by which a list finds its entries. Renaming an entry that stands in a list
// tells the list, so that its index by name stays right.
template <class T>
class TNamedEntry {
public:
    TNamedEntry(const TNamedEntry &) = delete;
    TNamedEntry &operator=(const TNamedEntry &) = delete;

    const QString &Name() const { return FName; }
    // Any text, also one that another entry of the list carries already.
    void SetName(const QString &name)
    {
        if (FList)
            FList->Rename(static_cast<T *>(this), name);
        else
            FName = name;
    }

protected:
    explicit TNamedEntry(const QString &name) : FName(name) {}
    ~TNamedEntry() = default;

private:
    friend class TNamedList<T>;
    QString FName;
    TNamedList<T> *FList = nullptr;   // the list that holds the entry, if any
};

// An ordered list that owns its entries, with an index by name beside it: the first entry
// of each name, in list order. Every change of the list or of an entry's name keeps it right,
// so finding by name takes constant time, however long the list. A change that runs out of
// memory changes nothing.
template <class T>
class TNamedList {
public:
    using Entries = std::vector<std::unique_ptr<T>>;

    TNamedList() = default;
    TNamedList(TNamedList &&other) noexcept { *this = std::move(other); }
    TNamedList &operator=(TNamedList &&other) noexcept
    {
        if (this != &other) {
            clear();
            FEntries = std::exchange(other.FEntries, {});
            FFirst = std::exchange(other.FFirst, {});
            for (const auto &entry : FEntries)
                entry->FList = this;
        }
        return *this;
    }
    ~TNamedList() = default;

    std::size_t size() const { return FEntries.size(); }
    bool empty() const { return FEntries.empty(); }
    const std::unique_ptr<T> &operator[](std::size_t index) const { return FEntries[index]; }
    const std::unique_ptr<T> &front() const { return FEntries.front(); }
    const std::unique_ptr<T> &back() const { return FEntries.back(); }
    typename Entries::const_iterator begin() const { return FEntries.begin(); }
    typename Entries::const_iterator end() const { return FEntries.end(); }

    // The first entry whose name is exactly that text, or null.
    T *firstNamed(const QString &name) const
    {
        const auto found = FFirst.find(name);
        return found == FFirst.end() ? nullptr : found->second;
    }
    // The index of the entry, -1 when it is not in the list.
    qsizetype indexOf(const T *entry) const
    {
        for (std::size_t i = 0; i < FEntries.size(); ++i)
            if (FEntries[i].get() == entry)
                return qsizetype(i);
        return -1;
    }

    // Room for that many entries without growing the list or its index.
    void reserve(std::size_t count)
    {
        FEntries.reserve(count);
        FFirst.reserve(count);
    }
    // Takes the entry (not null, in no list) at the end, whatever its name.
    void push_back(std::unique_ptr<T> entry)
    {
        const auto [first, added] = FFirst.try_emplace(entry->FName, entry.get());
        Take(entry, added ? first : FFirst.end());
    }
    // Takes the entry (not null, in no list) at the end when no entry of its name is in the
    // list, with one look-up; otherwise returns false and the entry stays with the caller.
    bool appendUnique(std::unique_ptr<T> &entry)
    {
        const auto [first, added] = FFirst.try_emplace(entry->FName, entry.get());
        if (!added)
            return false;
        Take(entry, first);
        return true;
    }
    // Takes the entry at the index out of the list and hands it to the caller.
    std::unique_ptr<T> takeAt(std::size_t index)
    {
        std::unique_ptr<T> entry = std::move(FEntries[index]);
        FEntries.erase(FEntries.begin() + std::ptrdiff_t(index));
        entry->FList = nullptr;
        if (firstNamed(entry->FName) == entry.get())
            Reindex(entry->FName, index);   // none before it carries its name
        return entry;
    }
    // Moves the entry at from to the index to; the entries in between shift by one.
    void move(std::size_t from, std::size_t to)
    {
        if (from == to)
            return;
        const auto at = FEntries.begin();
        if (from < to)
            std::rotate(at + std::ptrdiff_t(from), at + std::ptrdiff_t(from + 1), at + std::ptrdiff_t(to + 1));
        else
            std::rotate(at + std::ptrdiff_t(to), at + std::ptrdiff_t(from), at + std::ptrdiff_t(from + 1));
        Reindex(FEntries[to]->FName);   // only the moved entry can change which one comes first
    }
    // Destroys every entry.
    void clear()
    {
        FFirst.clear();
        FEntries.clear();
    }

private:
    friend class TNamedEntry<T>;

    struct NameHash {
        std::size_t operator()(const QString &name) const noexcept { return qHash(name); }
    };
    using Index = std::unordered_map<QString, T *, NameHash>;

    // Appends the entry; added is its place in the index, made for it, or the end. When the list
    // cannot grow, that place goes again and the entry stays with the caller.
    void Take(std::unique_ptr<T> &entry, typename Index::iterator added)
    {
        T *taken = entry.get();
        try {
            FEntries.push_back(std::move(entry));
        } catch (...) {
            if (added != FFirst.end())
                FFirst.erase(added);
            throw;
        }
        taken->FList = this;
    }

    void Rename(T *entry, const QString &name)
    {
        if (entry->FName == name)
            return;
        // The one step that takes memory comes first.
        const bool taken = !FFirst.try_emplace(name, entry).second;
        const QString old = std::exchange(entry->FName, name);
        if (firstNamed(old) == entry)
            Reindex(old);
        if (taken)
            Reindex(name);   // the entry or the one that had the name first, whichever comes earlier
    }
    // Finds the first entry of a name in the index from the index on (none before it carries it).
    void Reindex(const QString &name, std::size_t from = 0)
    {
        const auto first = FFirst.find(name);
        for (std::size_t i = from; i < FEntries.size(); ++i) {
            if (FEntries[i]->FName == name) {
                first->second = FEntries[i].get();
                return;
            }
        }
        FFirst.erase(first);
    }

    Entries FEntries;
    Index FFirst;
};
