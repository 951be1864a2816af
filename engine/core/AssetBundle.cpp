/*
 * Reads asset packages: tar archives whose first entry is a JSON manifest giving the name, type,
 * size and SHA-256 of the other entries. Open checks the whole archive against the manifest before
 * it returns a bundle, and keeps the entries as undecoded bytes. LoadAssetAsync queues a request
 * with the AssetBundleLoads service, which decodes the matching entries at the network stage of a
 * later frame and either delivers them together or fails the request. The bundle remembers what it
 * delivered, so Unload can take it back; unloading also makes requests still waiting fail.
 */
#include "engine/core/AssetBundle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/crypto/Sha256.h"

#include <archive.h>
#include <archive_entry.h>
#include <nlohmann/json.hpp>
#include <png.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>

namespace engine {
namespace {

using nlohmann::json;

// Reserved: the archive's first entry must carry this name, and no listed asset may use it as its
// file.
constexpr const char* kManifestName = "manifest.json";
// Limits width and height separately; at the limit an RGBA picture takes 16384 x 16384 x 4 bytes,
// which is 1 GiB.
constexpr int kMaxTextureSide = 16384;

// A name that stays a single plain file name wherever it is used.
bool PlainName(const std::string& name) {
    // ".." is refused anywhere in the name, so "a..b" fails as well.
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    // Read as unsigned, since bytes from 0x80 up, as in UTF-8 names, could otherwise be negative
    // and count as control characters.
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    return true;
}

// Quoted for an error text, with control characters shown as "?" so a hostile name cannot break a log line.
std::string Shown(const std::string& name) {
    std::string out = "'";
    for (unsigned char c : name) out += (c < 0x20 || c == 0x7F) ? '?' : static_cast<char>(c);
    return out + "'";
}

// The words must match those TypeName returns. An unknown word leaves out unchanged.
bool ParseType(const std::string& word, AssetBundleAssetType& out) {
    // The comma operator assigns first and then yields true; the "return error = ..., false" lines
    // below work the same way.
    if (word == "AudioClip") return out = AssetBundleAssetType::AudioClip, true;
    if (word == "Texture2D") return out = AssetBundleAssetType::Texture2D, true;
    if (word == "GameObject") return out = AssetBundleAssetType::GameObject, true;
    return false;
}

// Where an object of a package would bring more than interface parts, or "" when it brings none of that.
std::string BehaviourIn(const json& object, int depth) {
    // The top object has depth 0, so an object at kMaxDepth still passes and the one below it is
    // refused.
    if (depth > SceneLoader::kMaxDepth) return "objects nested too deeply";
    if (!object.is_object()) return "an object that is not a JSON object";
    if (object.contains("template")) return "a template of the app's resources";
    if (const auto c = object.find("components"); c != object.end() && c->is_array())
        for (const json& component : *c) {
            // A component that is not an object, or has no type, yields a null type and is refused
            // below with "?" for its name.
            const json type = component.is_object() ? component.value("type", json()) : json();
            const auto& allowed = AssetBundle::ObjectComponentTypes();
            if (!type.is_string() || std::find(allowed.begin(), allowed.end(), type.get<std::string>()) == allowed.end())
                return "the component " + (type.is_string() ? Shown(type.get<std::string>()) : std::string("?"));
            // Fields hold values and references inside the object; calls and templates are refused wherever they sit.
            std::vector<const json*> stack{&component};
            // Walks the component's values with an explicit stack, so deep nesting in a field uses
            // heap memory rather than call stack. The pointers stay valid because the document is
            // not changed meanwhile.
            while (!stack.empty()) {
                const json* v = stack.back();
                stack.pop_back();
                if (v->is_object()) {
                    if (v->contains("template")) return "a template of the app's resources";
                    // An empty call list is let through, as it calls nothing.
                    if (const auto calls = v->find("m_PersistentCalls"); calls != v->end() && !calls->empty())
                        return "persistent calls";
                    for (const auto& [key, value] : v->items()) stack.push_back(&value);
                } else if (v->is_array()) {
                    for (const json& value : *v) stack.push_back(&value);
                }
            }
        }
    // Children go through the same checks one level deeper; the first reason found is the one
    // reported.
    if (const auto children = object.find("children"); children != object.end() && children->is_array())
        for (const json& child : *children)
            if (std::string why = BehaviourIn(child, depth + 1); !why.empty()) return why;
    return {};
}

// Two digits per byte, high half first: 0xAF becomes "af". The digits are lower case to match the
// hash ReadManifest stores.
std::string Hex(const std::array<std::uint8_t, 32>& digest) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : digest) out += digits[b >> 4], out += digits[b & 15];
    return out;
}

std::string Lower(std::string s) {
    // The cast matters: std::tolower is undefined for negative values other than EOF, which a
    // plain char may hold.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

struct Listed {
    std::string name;
    AssetBundleAssetType type;
    std::string file;
    std::uint64_t size;
    std::string sha256;  // lower case
};

// The manifest's assets, or false with the reason.
bool ReadManifest(const std::vector<std::uint8_t>& bytes, std::vector<Listed>& out, std::string& error) {
    // The last argument turns exceptions off; malformed text comes back as a discarded value
    // instead.
    const json doc = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return error = "manifest.json is not a JSON object", false;
    const auto format = doc.find("format");
    if (format == doc.end() || !format->is_number_integer() || format->get<long long>() != AssetBundle::kFormat)
        return error = "manifest.json: \"format\" must be 1", false;
    const auto assets = doc.find("assets");
    if (assets == doc.end() || !assets->is_array()) return error = "manifest.json: \"assets\" must be a list", false;
    // The manifest takes up one entry itself, so the assets may number at most kMaxEntries - 1.
    if (assets->size() >= AssetBundle::kMaxEntries)
        return error = "manifest.json lists more than " + std::to_string(AssetBundle::kMaxEntries - 1) + " assets",
               false;
    // Names are unique per type, so a clip and a texture may share one. Files are unique across
    // the whole manifest, because Open moves a file's bytes into the one asset that lists it.
    std::set<std::pair<int, std::string>> names;
    std::set<std::string> files;
    for (std::size_t i = 0; i < assets->size(); ++i) {
        const json& a = (*assets)[i];
        const std::string at = "manifest.json asset " + std::to_string(i);
        if (!a.is_object()) return error = at + " is not an object", false;
        // Returns false both for a missing key and for a value that is not a string, so callers
        // need one error text for the two cases.
        auto text = [&](const char* key, std::string& value) {
            auto it = a.find(key);
            if (it == a.end() || !it->is_string()) return false;
            value = it->get<std::string>();
            return true;
        };
        Listed l{};
        std::string type;
        if (!text("name", l.name) || !PlainName(l.name)) return error = at + ": \"name\" must be a plain name", false;
        if (!text("type", type) || !ParseType(type, l.type))
            return error = at + " " + Shown(l.name) + ": \"type\" must be AudioClip, Texture2D or GameObject", false;
        if (!text("file", l.file) || !PlainName(l.file) || l.file == kManifestName)
            return error = at + " " + Shown(l.name) + ": \"file\" must be a plain file name", false;
        const auto size = a.find("size");
        // The JSON parser stores non-negative integers as unsigned, so -1, 1.5 and 3.0 all fail
        // here.
        if (size == a.end() || !size->is_number_unsigned())
            return error = at + " " + Shown(l.name) + ": \"size\" must be a whole number", false;
        l.size = size->get<std::uint64_t>();
        // A SHA-256 digest has 32 bytes, hence 64 digits. Either case is accepted and made lower
        // case below, since Open compares the texts exactly.
        if (!text("sha256", l.sha256) || l.sha256.size() != 64 ||
            !std::all_of(l.sha256.begin(), l.sha256.end(), [](unsigned char c) { return std::isxdigit(c); }))
            return error = at + " " + Shown(l.name) + ": \"sha256\" must be 64 hexadecimal digits", false;
        l.sha256 = Lower(l.sha256);
        if (!names.insert({static_cast<int>(l.type), l.name}).second)
            return error = "manifest.json names " + Shown(l.name) + " twice", false;
        if (!files.insert(l.file).second) return error = "manifest.json lists the file " + Shown(l.file) + " twice", false;
        out.push_back(std::move(l));
    }
    return true;
}

// Deleter for the unique_ptr in Open, so that its many early returns release the archive.
struct ArchiveCloser {
    void operator()(archive* a) const { archive_read_free(a); }
};

// --- decoders

struct Memory {
    // Borrowed: the bytes must outlive the OggVorbis_File that reads them.
    const std::uint8_t* data;
    std::size_t size;
    // Kept at or below size by OggRead and OggSeek, so the subtraction in OggRead cannot wrap
    // around.
    std::size_t position;
};

// Follows fread: returns whole items read, 0 at the end. The size test keeps the division at the
// end from dividing by 0.
size_t OggRead(void* out, size_t size, size_t count, void* source) {
    auto* m = static_cast<Memory*>(source);
    if (size == 0) return 0;
    const std::size_t n = std::min(size * count, m->size - m->position);
    std::memcpy(out, m->data + m->position, n);
    m->position += n;
    return n / size;
}

// Follows fseek: 0 on success, -1 on a target outside the data, with the position unchanged. The
// position just past the last byte is allowed, as vorbisfile seeks to the end to find the length.
int OggSeek(void* source, ogg_int64_t offset, int whence) {
    auto* m = static_cast<Memory*>(source);
    const ogg_int64_t base =
        whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(m->position) : ogg_int64_t(m->size);
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > ogg_int64_t(m->size)) return -1;
    m->position = static_cast<std::size_t>(target);
    return 0;
}

long OggTell(void* source) { return static_cast<long>(static_cast<Memory*>(source)->position); }

}  // namespace

// The runtime's unfinished loads, finished at the network stage of a later frame.
struct AssetBundleLoads : RuntimeService {
    // Shared ownership keeps a request going until it is finished, even when the caller has
    // dropped its copy.
    std::vector<std::shared_ptr<AssetBundleRequest>> pending;

    void OnStage(FrameStage stage) override {
        if (stage != FrameStage::Network || pending.empty()) return;
        const int frame = Time::GetFrameCount();
        std::vector<std::shared_ptr<AssetBundleRequest>> due;
        // Requests of this frame stay and earlier ones are due: one asked for in frame 10 is left
        // alone in frame 10 and finished in frame 11. The stable partition keeps both groups in
        // the order they were asked for.
        auto keep = std::stable_partition(pending.begin(), pending.end(),
                                          [frame](const auto& r) { return r->askedFrame_ >= frame; });
        // Due requests leave pending before they are finished; a load asked for during Finish
        // would grow the vector and invalidate a loop over it.
        due.assign(std::make_move_iterator(keep), std::make_move_iterator(pending.end()));
        pending.erase(keep, pending.end());
        for (auto& request : due) Finish(*request);
    }

    static void Finish(AssetBundleRequest& r) {
        // Takes the request's reference to the bundle, so a finished request no longer keeps the
        // package alive; the local one holds it until this returns.
        std::shared_ptr<const AssetBundle> bundle = std::move(r.bundle_);
        // Set ahead of the work so that each return below leaves the request done, with either an
        // error or its assets.
        r.done_ = true;
        if (!bundle || bundle->unloaded_) {
            r.error_ = "the package was unloaded before its assets loaded";
            return;
        }
        // Results collect here and are published after the loop, so a failure halfway leaves
        // nothing registered in Assets.
        std::vector<std::shared_ptr<AudioClip>> clips;
        std::vector<std::shared_ptr<Texture2D>> textures;
        std::vector<Ref<GameObject>> objects;
        // A failed load keeps nothing: templates already built go again.
        auto dropObjects = [&objects] {
            for (auto& o : objects)
                if (GameObject* g = o.Get()) DestroyImmediate(g);
        };
        // Tells a missing named asset from a type the package does not hold: loading all of a type
        // with no entries succeeds with empty lists.
        bool found = false;
        for (const auto& e : bundle->entries_) {
            // only_, when set, narrows the load to one name; the type has to match as well, since
            // names are unique only within a type.
            if (e.type != r.type_ || (!r.only_.empty() && e.name != r.only_)) continue;
            found = true;
            std::string error;
            bool ok = false;
            if (e.type == AssetBundleAssetType::AudioClip) {
                std::shared_ptr<AudioClip> clip;
                ok = AssetBundle::DecodeClip(e.name, e.bytes, clip, error);
                if (ok) clips.push_back(std::move(clip));
            } else if (e.type == AssetBundleAssetType::Texture2D) {
                std::shared_ptr<Texture2D> texture;
                ok = AssetBundle::DecodeTexture(e.name, e.bytes, texture, error);
                if (ok) textures.push_back(std::move(texture));
            } else {
                Ref<GameObject> object;
                ok = AssetBundle::DecodeObject(e.name, e.bytes, object, error);
                if (ok) objects.push_back(object);
            }
            // One entry that does not decode fails the whole request, even if others of its type
            // were fine.
            if (!ok) {
                dropObjects();
                r.error_ = "package entry " + Shown(e.file) + ": " + error;
                return;
            }
        }
        if (!r.only_.empty() && !found) {
            r.error_ = std::string("the package holds no ") + AssetBundle::TypeName(r.type_) + " " + Shown(r.only_);
            return;
        }
        // From here on nothing returns early. Clips and textures are registered with Assets;
        // objects are not, but the bundle tracks all three kinds for Unload.
        for (auto& c : clips) {
            Assets::Add(c);
            bundle->loadedClips_.push_back(c);
        }
        for (auto& t : textures) {
            Assets::Add(t);
            bundle->loadedTextures_.push_back(t);
        }
        for (auto& o : objects) bundle->loadedObjects_.push_back(o);
        r.clips_ = std::move(clips);
        r.textures_ = std::move(textures);
        r.objects_ = std::move(objects);
    }
};

// The component types a package object may use; BehaviourIn refuses the rest. Adding a type here
// widens what packages can bring into the app. The list is built on the first call and shared
// afterwards.
const std::vector<std::string>& AssetBundle::ObjectComponentTypes() {
    static const std::vector<std::string> types = {
        "RectTransform", "Image",       "RawImage",         "Text",         "Button",
        "CanvasGroup",   "LayoutElement", "HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup",
        "ContentSizeFitter"};
    return types;
}

// Gives a request that is done from the start and does not pass through the pending list, so
// callers handle this failure like a later one.
std::shared_ptr<AssetBundleRequest> AssetBundleRequest::Failed(AssetBundleAssetType type, std::string error) {
    auto r = std::make_shared<AssetBundleRequest>();
    r->type_ = type;
    r->done_ = true;
    r->error_ = std::move(error);
    return r;
}

const char* AssetBundle::TypeName(AssetBundleAssetType type) {
    switch (type) {
    case AssetBundleAssetType::AudioClip: return "AudioClip";
    case AssetBundleAssetType::Texture2D: return "Texture2D";
    case AssetBundleAssetType::GameObject: return "GameObject";
    }
    // Reached only by a value outside the enum.
    return "?";
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::string& error) {
    // Opened at the end so that tellg gives the length; the seekg(0) below must come before the
    // read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open the package " + path;
        return nullptr;
    }
    const std::streamoff length = in.tellg();
    // Headers, the manifest and padding come on top of the entries' own bytes.
    const std::uint64_t cap = kMaxTotalBytes + kMaxManifestBytes + (kMaxEntries + 2) * 1024;
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (length < 0 || static_cast<std::uint64_t>(length) > cap) {
        error = "the package " + path + " is larger than " + std::to_string(cap) + " bytes";
        return nullptr;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    in.seekg(0);
    if (length > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), length)) {
        error = "cannot read the package " + path;
        return nullptr;
    }
    return Open(bytes.data(), bytes.size(), error);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(const std::vector<std::uint8_t>& bytes, std::string& error) {
    return Open(bytes.data(), bytes.size(), error);
}

// Walks the archive once, checking an entry's name, kind and size before memory is taken for it,
// then matches the files to the manifest. A failure returns null with the reason in error. The
// contents are copied, so data need not outlive the call.
std::shared_ptr<AssetBundle> AssetBundle::Open(const std::uint8_t* data, std::size_t size, std::string& error) {
    if (size == 0) {
        error = "not a package: no bytes";
        return nullptr;
    }
    std::unique_ptr<archive, ArchiveCloser> a(archive_read_new());
    archive_read_support_format_tar(a.get());  // uncompressed tar only: no filters
    if (archive_read_open_memory(a.get(), data, size) != ARCHIVE_OK) {
        error = std::string("not a package: ") + (archive_error_string(a.get()) ? archive_error_string(a.get()) : "unreadable");
        return nullptr;
    }
    std::vector<Listed> listed;
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::uint64_t total = 0;
    std::size_t count = 0;
    archive_entry* entry = nullptr;
    for (;;) {
        const int next = archive_read_next_header(a.get(), &entry);
        if (next == ARCHIVE_EOF) break;
        // Warnings count as failures too: anything but ARCHIVE_OK is refused.
        if (next != ARCHIVE_OK) {
            const char* why = archive_error_string(a.get());
            // count has not been raised for this header yet, so it is the number of entries whose
            // headers were read; at 0 the data was no archive to begin with.
            error = count == 0 ? std::string("not a package: ") + (why ? why : "no archive header")
                               : "the package is damaged after " + std::to_string(count) + " entries: " +
                                     (why ? why : "bad header");
            return nullptr;
        }
        ++count;
        const char* rawName = archive_entry_pathname(entry);
        // A missing path name becomes an empty one, which PlainName refuses.
        const std::string name = rawName ? rawName : "";
        if (count > kMaxEntries) {
            error = "the package has more than " + std::to_string(kMaxEntries) + " entries";
            return nullptr;
        }
        if (!PlainName(name)) {
            error = "package entry " + Shown(name) + ": not a plain file name";
            return nullptr;
        }
        // A hard link may carry the regular file type, so links are tested separately.
        if (archive_entry_hardlink(entry) || archive_entry_symlink(entry) || archive_entry_filetype(entry) != AE_IFREG) {
            error = "package entry " + Shown(name) + ": not a regular file";
            return nullptr;
        }
        // With the manifest first, it gets its own size limit and is checked before the other
        // entries are read.
        if (count == 1 && name != kManifestName) {
            error = "package entry " + Shown(name) + ": the first entry must be manifest.json";
            return nullptr;
        }
        // The manifest is not put into files, so a second one needs the extra test.
        if (files.count(name) || (count > 1 && name == kManifestName)) {
            error = "package entry " + Shown(name) + ": appears twice";
            return nullptr;
        }
        if (!archive_entry_size_is_set(entry) || archive_entry_size(entry) < 0) {
            error = "package entry " + Shown(name) + ": no size";
            return nullptr;
        }
        const std::uint64_t declared = static_cast<std::uint64_t>(archive_entry_size(entry));
        const std::uint64_t cap = count == 1 ? kMaxManifestBytes : kMaxEntryBytes;
        if (declared > cap) {
            error = "package entry " + Shown(name) + ": " + std::to_string(declared) + " bytes, more than " +
                    std::to_string(cap);
            return nullptr;
        }
        // The manifest counts towards the total. The check runs ahead of the allocation, so the
        // limit bounds the memory used and not merely the result.
        total += declared;
        if (total > kMaxTotalBytes) {
            error = "package entry " + Shown(name) + ": the entries pass " + std::to_string(kMaxTotalBytes) + " bytes";
            return nullptr;
        }
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(declared));
        std::size_t got = 0;
        // archive_read_data may return fewer bytes than asked for, so it is called until the
        // declared size is reached. A return of 0 here means the data ended early.
        while (got < bytes.size()) {
            const la_ssize_t n = archive_read_data(a.get(), bytes.data() + got, bytes.size() - got);
            if (n <= 0) {
                const char* why = archive_error_string(a.get());
                error = "package entry " + Shown(name) + ": cut short (" + (why ? why : "no more data") + ")";
                return nullptr;
            }
            got += static_cast<std::size_t>(n);
        }
        if (count == 1) {
            // Parsed at once, so a bad manifest fails before the remaining entries are loaded.
            if (!ReadManifest(bytes, listed, error)) return nullptr;
            continue;
        }
        files.emplace(name, std::move(bytes));
    }
    if (count == 0) {
        error = "not a package: no entries";
        return nullptr;
    }

    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    // Assets take the manifest's order, whatever the order in the archive. The cheap size
    // comparison comes before the hash.
    for (auto& l : listed) {
        auto it = files.find(l.file);
        if (it == files.end()) {
            error = "package entry " + Shown(l.file) + ": listed for " + Shown(l.name) + " but missing";
            return nullptr;
        }
        if (it->second.size() != l.size) {
            error = "package entry " + Shown(l.file) + ": " + std::to_string(it->second.size()) +
                    " bytes where the manifest says " + std::to_string(l.size);
            return nullptr;
        }
        const auto digest = crypto::Sha256::Digest(it->second);
        if (Hex(digest) != l.sha256) {
            error = "package entry " + Shown(l.file) + ": SHA-256 does not match the manifest";
            return nullptr;
        }
        // The bytes are moved rather than copied, and the file is then struck from the map; what
        // remains after the loop is exactly what the manifest does not list.
        bundle->entries_.push_back(Entry{l.name, l.type, l.file, std::move(it->second)});
        files.erase(it);
    }
    if (!files.empty()) {
        error = "package entry " + Shown(files.begin()->first) + ": not listed in manifest.json";
        return nullptr;
    }
    return bundle;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync(AssetBundleAssetType type) const {
    return LoadAssetAsync("", type);
}

// The bundle must be owned by a shared_ptr, as shared_from_this requires. A name the package lacks
// is not noticed here; the request reports it when it is finished.
std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& name,
                                                                AssetBundleAssetType type) const {
    if (unloaded_) return AssetBundleRequest::Failed(type, "the package is unloaded");
    auto r = std::make_shared<AssetBundleRequest>();
    r->type_ = type;
    r->only_ = name;
    // Keeps the package alive until the load finishes, even if the caller lets go of it; Unload
    // still makes the load fail.
    r->bundle_ = shared_from_this();
    // Compared in OnStage to hold the request back until a later frame.
    r->askedFrame_ = Time::GetFrameCount();
    Runtime::Current().Service<AssetBundleLoads>().pending.push_back(r);
    return r;
}

// Drops the undecoded bytes at once. With false, loaded assets stay in use, but the bundle forgets
// them, so a second call with true finds nothing to remove.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    unloaded_ = true;
    entries_.clear();
    entries_.shrink_to_fit();
    if (unloadAllLoadedObjects) {
        // Clips and textures are held weakly, so those already gone are skipped; the bundle does
        // not keep them alive.
        for (auto& w : loadedClips_)
            if (auto c = w.lock()) Assets::Remove(c);
        for (auto& w : loadedTextures_)
            if (auto t = w.lock()) Assets::Remove(t);
        for (auto& o : loadedObjects_)
            if (GameObject* g = o.Get()) Destroy(g);
    }
    loadedClips_.clear();
    loadedTextures_.clear();
    loadedObjects_.clear();
}

// Follows the manifest's order. A name can appear twice when assets of different types share it,
// and the list is empty after Unload.
std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& e : entries_) names.push_back(e.name);
    return names;
}

// Reads the clip's length, rate and channel count; the samples themselves are not decoded or
// stored.
bool AssetBundle::DecodeClip(const std::string& name, const std::vector<std::uint8_t>& bytes,
                             std::shared_ptr<AudioClip>& out, std::string& error) {
    if (bytes.empty()) return error = "not an OGG Vorbis clip (no bytes)", false;
    Memory memory{bytes.data(), bytes.size(), 0};
    OggVorbis_File file;
    // No close function, because the bytes belong to the caller.
    const ov_callbacks callbacks{OggRead, OggSeek, nullptr, OggTell};
    if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0) return error = "not an OGG Vorbis clip", false;
    const vorbis_info* info = ov_info(&file, -1);
    // -1 asks for the whole stream. vorbisfile reports failure as a negative number, which the
    // seconds >= 0 test below turns into an error.
    const double seconds = ov_time_total(&file, -1);
    const bool ok = info && info->channels > 0 && info->rate > 0 && seconds >= 0;
    if (ok) {
        out = std::make_shared<AudioClip>();
        out->name = name;
        out->length = static_cast<float>(seconds);
        out->frequency = static_cast<int>(info->rate);
        out->channels = info->channels;
    }
    // info points into file, so its fields are copied above before this releases them. A failed
    // open returned earlier and needs no ov_clear.
    ov_clear(&file);
    if (!ok) error = "the OGG Vorbis clip has no readable length";
    return ok;
}

bool AssetBundle::DecodeTexture(const std::string& name, const std::vector<std::uint8_t>& bytes,
                                std::shared_ptr<Texture2D>& out, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    // libpng's simplified reader requires a zeroed struct with the version filled in before the
    // first call.
    image.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return error = "not a PNG picture", false;
    // The header alone has been read so far, so the size is judged before the pixel buffer is
    // allocated. Returning here needs png_image_free, as the read has begun but not finished.
    if (image.width == 0 || image.height == 0 || image.width > kMaxTextureSide || image.height > kMaxTextureSide) {
        png_image_free(&image);
        return error = "the PNG picture is empty or larger than " + std::to_string(kMaxTextureSide) + " pixels a side",
               false;
    }
    // Set before the size and stride macros below, which work from the format: four bytes per
    // pixel whatever the file stores, so a 4 x 2 picture has a 32-byte buffer and a stride of -16.
    image.format = PNG_FORMAT_RGBA;
    const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
    std::vector<std::uint8_t> topDown(PNG_IMAGE_SIZE(image));
    // A negative stride writes the rows bottom first, as textures keep them.
    const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, topDown.data(), stride, nullptr)) {
        const std::string why = image.message;
        png_image_free(&image);
        return error = "the PNG picture is damaged (" + why + ")", false;
    }
    out = std::make_shared<Texture2D>();
    out->name = name;
    out->width = w;
    out->height = h;
    out->rgba = std::move(topDown);
    out->Apply();
    return true;
}

// Parses and checks the whole object tree first and builds it afterwards, so a refused package
// object is not even partly created.
bool AssetBundle::DecodeObject(const std::string& name, const std::vector<std::uint8_t>& bytes, Ref<GameObject>& out,
                               std::string& error) {
    const json doc = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return error = "not an object template (not a JSON object)", false;
    if (std::string why = BehaviourIn(doc, 0); !why.empty()) return error = "the object brings " + why, false;
    try {
        // The loader gets the checked document written out again, not the original bytes. If a key
        // is repeated in the text, the parser keeps one value, and the loader then sees the same
        // one BehaviourIn saw.
        GameObject* go = SceneLoader::LoadTemplateText(doc.dump(), "package object " + Shown(name));
        out = Ref<GameObject>(go);
        return true;
    } catch (const SceneLoadError& e) {
        // Turns the loader's exception into the error text the other decoders give, so Finish
        // treats the three kinds alike.
        return error = e.what(), false;
    }
}

}  // namespace engine
