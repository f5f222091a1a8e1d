/*
 * Turns the JSON resource into a ManagerVars record and caches it. GetManagerVars loads the
 * resource and, when it is not the asset the cached record came from, has Build read the fields by
 * name through a RecordReader. The reader assigns a member only after its whole value has been
 * accepted, which is how a malformed field keeps its default. It also remembers the names it was
 * asked for, so that leftover fields can be reported. The cache is read and replaced without a
 * lock, so calls must not overlap.
 */
#include "userstate/ManagerVars.h"

#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "runtime/core/Debug.h"
#include "runtime/core/JsonAsset.h"
#include "runtime/core/PrefabAsset.h"
#include "runtime/platform/Resources.h"

namespace velmora {

namespace {

using Json = nlohmann::ordered_json;

// `what` completes the sentence, as in: ManagerVarsContainer: "skinPrice" must be a list; it keeps
// its default.
void Complain(const std::string& field, const std::string& what) {
    rt::Debug::LogWarning(std::string(ManagerVars::kResourceName) + ": \"" + field + "\" " + what +
                          "; it keeps its default");
}

// Reads the record's fields one by one. A field that is absent keeps its
// default; one of the wrong form keeps it too, with a log line.
class RecordReader {
public:
    // Only a reference is kept, so the JSON must outlive the reader.
    explicit RecordReader(const Json& record) : m_record(record) {}

    // A null value or an asset that does not load empties the member; a value that is neither text
    // nor null leaves it alone.
    template <class T>
    void Asset(const std::string& field, std::shared_ptr<T>& out) {
        if (const Json* value = Find(field)) {
            std::shared_ptr<T> loaded;
            if (Ref(*value, field, loaded))
                out = std::move(loaded);
        }
    }
    // The asset is needed just for its builder, which is what the member keeps. Null or a failed
    // load gives an empty Prefab.
    void Asset(const std::string& field, rt::Prefab& out) {
        std::shared_ptr<rt::PrefabAsset> loaded;
        if (const Json* value = Find(field); value && Ref(*value, field, loaded))
            out = loaded ? loaded->Builder() : rt::Prefab();
    }
    template <class T>
    void Assets(const std::string& field, std::vector<std::shared_ptr<T>>& out) {
        List(field, out,
             [&](const Json& entry, std::shared_ptr<T>& item) { return Ref(entry, field, item); });
    }
    void Assets(const std::string& field, std::vector<rt::Prefab>& out) {
        List(field, out, [&](const Json& entry, rt::Prefab& item) {
            std::shared_ptr<rt::PrefabAsset> loaded;
            if (!Ref(entry, field, loaded))
                return false;
            // Without an asset the item stays an empty Prefab but is still added, so the entries
            // after it keep their index.
            if (loaded)
                item = loaded->Builder();
            return true;
        });
    }
    void Texts(const std::string& field, std::vector<std::string>& out) {
        List(field, out, [&](const Json& entry, std::string& item) {
            if (!entry.is_string())
                return Fail(field, "must be a list of texts");
            item = entry.get<std::string>();
            return true;
        });
    }
    void Integers(const std::string& field, std::vector<int32_t>& out) {
        List(field, out, [&](const Json& entry, int32_t& item) {
            constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
            constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
            // The parser holds non-negative integers as unsigned, and these are compared as such:
            // read as int64_t, 18446744073709551615 would turn into -1 and pass. 3000000000 is
            // refused as above 2147483647, -5 takes the signed branch, and 5.0 is refused because
            // it is a floating-point value.
            const bool fits = entry.is_number_integer() &&
                              (entry.is_number_unsigned()
                                   ? entry.get<uint64_t>() <= kMax
                                   : entry.get<int64_t>() >= kMin && entry.get<int64_t>() <= kMax);
            if (!fits)
                return Fail(field, "must be a list of 32-bit integers");
            item = static_cast<int32_t>(entry.get<int64_t>());
            return true;
        });
    }
    void Number(const std::string& field, float& out) {
        if (const Json* value = Find(field)) {
            // Integers count as numbers too, so 1 is read like 1.0.
            if (value->is_number())
                out = value->get<float>();
            else
                Fail(field, "must be a number");
        }
    }

    // Logs every field the record has that was not read.
    void ReportUnknown() const {
        for (const auto& [name, value] : m_record.items())
            if (!m_read.contains(name))
                rt::Debug::LogWarning(std::string(ManagerVars::kResourceName) +
                                      ": unknown field \"" + name + "\" is ignored");
    }

private:
    // Notes the name before looking, so a field that is absent or malformed still counts as read.
    // The pointer leads into the record and is null when the field is absent.
    const Json* Find(const std::string& field) {
        m_read.insert(field);
        auto found = m_record.find(field);
        return found == m_record.end() ? nullptr : &*found;
    }
    // The result is false in every case, so that a reader can log and refuse in one return
    // statement.
    static bool Fail(const std::string& field, const std::string& what) {
        Complain(field, what);
        return false;
    }
    // A path, or null for none. An asset that does not load is an empty
    // entry; Resources has logged why.
    template <class T>
    static bool Ref(const Json& value, const std::string& field, std::shared_ptr<T>& out) {
        if (value.is_null()) {
            out = nullptr;
            return true;
        }
        if (!value.is_string())
            return Fail(field, "must name assets by path");
        // The cast gives null for an asset of another type, just as for one that did not load.
        // Both still return true, because the form of the field was right.
        out = std::dynamic_pointer_cast<T>(rt::Resources::Load(value.get<std::string>(), T::kKind));
        return true;
    }
    // Gathers the entries in a local list and hands it over only at the end, so one bad entry
    // rejects the whole field: ["a", 3] for skinNameList leaves that list as it was. An empty
    // array is accepted and gives an empty list.
    template <class Item, class Read>
    void List(const std::string& field, std::vector<Item>& out, Read read) {
        const Json* value = Find(field);
        if (!value)
            return;
        if (!value->is_array()) {
            Fail(field, "must be a list");
            return;
        }
        std::vector<Item> items;
        for (const Json& entry : *value) {
            Item item{};
            if (!read(entry, item))
                return;
            items.push_back(std::move(item));
        }
        out = std::move(items);
    }

    const Json& m_record;
    std::set<std::string> m_read;
};

// Each text here must equal the key in the JSON. A new member needs a line of its own, or it keeps
// its default and its field is logged as unknown.
std::shared_ptr<ManagerVars> Build(const Json& json) {
    auto vars = std::make_shared<ManagerVars>();
    ManagerVars& v = *vars;
    RecordReader r(json);
    r.Assets("bgThemeSpriteList", v.bgThemeSpriteList);
    r.Assets("platformThemeSpriteList", v.platformThemeSpriteList);
    r.Assets("skinSpriteList", v.skinSpriteList);
    r.Assets("characterSkinSpriteList", v.characterSkinSpriteList);
    r.Asset("characterPre", v.characterPre);
    r.Asset("skinChooseItemPre", v.skinChooseItemPre);
    r.Texts("skinNameList", v.skinNameList);
    r.Integers("skinPrice", v.skinPrice);
    r.Asset("normalPlatformPre", v.normalPlatformPre);
    r.Assets("commonPlatformGroup", v.commonPlatformGroup);
    r.Assets("grassPlatformGroup", v.grassPlatformGroup);
    r.Assets("winterPlatformGroup", v.winterPlatformGroup);
    r.Asset("spikePlatformLeft", v.spikePlatformLeft);
    r.Asset("spikePlatformRight", v.spikePlatformRight);
    r.Asset("deathEffect", v.deathEffect);
    r.Asset("diamondPre", v.diamondPre);
    r.Number("nextXPos", v.nextXPos);
    r.Number("nextYPos", v.nextYPos);
    r.Asset("jumpClip", v.jumpClip);
    r.Asset("fallClip", v.fallClip);
    r.Asset("hitClip", v.hitClip);
    r.Asset("diamondClip", v.diamondClip);
    r.Asset("buttonClip", v.buttonClip);
    r.Asset("musicOn", v.musicOn);
    r.Asset("musicOff", v.musicOff);
    // Has to come last: a field read after this call would be reported as unknown.
    r.ReportUnknown();
    return vars;
}

}  // namespace

std::shared_ptr<ManagerVars> ManagerVars::GetManagerVars() {
    // One record per loaded resource, so every caller shares it.
    static std::weak_ptr<rt::JsonAsset> source;
    // The record is held strongly but its source only weakly, so this cache does not keep the
    // asset loaded.
    static std::shared_ptr<ManagerVars> record;
    auto asset = rt::Resources::Load<rt::JsonAsset>(kResourceName);
    if (!asset)
        return nullptr;
    // lock() gives null once the old asset is gone, so a reloaded resource gets a new record.
    // Callers that still hold the old record keep it alive through their own pointer.
    if (record && source.lock() == asset)
        return record;
    // Checked before the cache is touched, so a resource of the wrong form leaves the earlier pair
    // in place and is logged again on the next call.
    if (!asset->Json().is_object()) {
        rt::Debug::LogWarning(std::string(kResourceName) + " is not a JSON object");
        return nullptr;
    }
    source = asset;
    record = Build(asset->Json());
    return record;
}

}  // namespace velmora
