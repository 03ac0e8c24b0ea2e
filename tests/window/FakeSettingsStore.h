// A settings store in memory: what was stored, under which name and kind, and
// how many times it was written to.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "window/SettingsStore.h"

namespace nox::window {

// A value that was never stored, or was erased, has no entry in the map. Read hides that behind
// the default, while At and Count let a test see it.
class FakeSettingsStore final : public SettingsStore {
public:
    struct Stored {
        std::string kind;
        settings::Value value;
    };

    // The default comes back only when the address is absent; the stored kind is not compared with
    // the one asked for.
    settings::Value Read(const SettingName& name, const settings::Value& deflt) const override
    {
        const auto found = values.find(AddressOf(name));
        return found != values.end() ? found->second.value : deflt;
    }
    void WriteTogether(const std::vector<SettingChange>& changes) override
    {
        // Counted once per call however many changes it carries, so a test can tell one joint
        // write from several single ones.
        ++writes;
        // Changes apply in order, so the last one wins for a repeated address, and a change
        // without a value erases the entry.
        for (const SettingChange& change : changes) {
            if (change.value)
                values[AddressOf(change.name)] = {std::string(change.name.kind), *change.value};
            else
                values.erase(AddressOf(change.name));
        }
    }

    std::optional<settings::StoreNotice> TakeNotice() override
    {
        if (notices.empty())
            return std::nullopt;
        // Copied before pop_front, which destroys the element that front refers to.
        settings::StoreNotice notice = notices.front();
        notices.pop_front();
        return notice;
    }

    std::deque<settings::StoreNotice> notices;  // what TakeNotice gives, oldest first
    int writes = 0;                             // calls of WriteTogether (and Write)

    std::optional<Stored> At(const SettingName& name) const
    {
        const auto found = values.find(AddressOf(name));
        if (found == values.end())
            return std::nullopt;
        return found->second;
    }
    std::size_t Count() const { return values.size(); }

private:
    using Address = std::tuple<std::string, std::string, std::string>;
    // The kind is not part of the address: two names that differ only in kind share one entry, and
    // the later write replaces the kind too.
    static Address AddressOf(const SettingName& name)
    {
        return {std::string(name.hive), name.keyPath, std::string(name.valueName)};
    }
    std::map<Address, Stored> values;
};

}  // namespace nox::window
