/*
 * Builds asset packages in memory: a ustar archive that opens with a JSON manifest, followed by
 * the files it describes. VoiceOver, SpriteSheets and CrossPromotion prepare file lists and pass
 * them to Make. Voice clips are synthesized sine tones encoded as OGG Vorbis, and sprite sheets
 * are dots drawn into an RGBA buffer that Media encodes. No state is kept between calls.
 */
#include "backend/BundleMaker.h"

#include "backend/Media.h"

#include <archive.h>
#include <archive_entry.h>
#include <nlohmann/json.hpp>
#include <openssl/sha.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

namespace backend {
namespace {

std::string Sha256Hex(const std::string& data) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest);
    static const char* hex = "0123456789abcdef";
    std::string out;
    // The high half of the byte goes first, so 0xAF becomes "af" and a digest gives 64 characters.
    for (unsigned char b : digest) out += hex[b >> 4], out += hex[b & 15];
    return out;
}

struct WriterCloser {
    void operator()(archive* a) const { archive_write_free(a); }
};

void AddEntry(archive* a, const std::string& name, const std::string& bytes) {
    std::unique_ptr<archive_entry, decltype(&archive_entry_free)> e(archive_entry_new(), archive_entry_free);
    archive_entry_set_pathname(e.get(), name.c_str());
    archive_entry_set_filetype(e.get(), AE_IFREG);
    archive_entry_set_perm(e.get(), 0644);
    // The size goes into the tar header, so it must be set before the header is written.
    archive_entry_set_size(e.get(), static_cast<la_int64_t>(bytes.size()));
    archive_entry_set_mtime(e.get(), 0, 0);  // the same bytes on every build
    // An empty file is a header alone. A short write throws, which Make takes as a sign that its
    // buffer is full.
    if (archive_write_header(a, e.get()) != ARCHIVE_OK ||
        (!bytes.empty() && archive_write_data(a, bytes.data(), bytes.size()) != static_cast<la_ssize_t>(bytes.size())))
        throw std::runtime_error(std::string("cannot write a package entry: ") + archive_error_string(a));
}

}  // namespace

std::string BundleMaker::Make(const std::vector<File>& files) {
    nlohmann::json assets = nlohmann::json::array();
    // Size and hash are taken from the bytes as they are stored, so a reader can check an
    // extracted entry against them.
    for (const auto& f : files)
        assets.push_back({{"name", f.name}, {"type", f.type}, {"file", f.file}, {"size", f.bytes.size()},
                          {"sha256", Sha256Hex(f.bytes)}});
    const std::string manifest = nlohmann::json{{"format", 1}, {"assets", assets}}.dump();

    std::unique_ptr<archive, WriterCloser> a;
    std::string out;
    size_t used = 0;
    // libarchive writes into a buffer it is given; grow it until the package fits.
    for (size_t capacity = 64 * 1024;; capacity *= 2) {
        // The last try's writer goes first: freeing it flushes into the buffer it was given.
        a.reset();
        // Assigning may move the buffer, so no writer may still hold its old address at this
        // point.
        out.assign(capacity, '\0');
        a.reset(archive_write_new());
        archive_write_set_format_ustar(a.get());
        archive_write_set_bytes_in_last_block(a.get(), 1);  // no padding to a 10 KiB record
        if (archive_write_open_memory(a.get(), out.data(), out.size(), &used) != ARCHIVE_OK)
            throw std::runtime_error("cannot start a package");
        bool fits = true;
        try {
            AddEntry(a.get(), "manifest.json", manifest);
            for (const auto& f : files) AddEntry(a.get(), f.file, f.bytes);
            // Closing writes the end-of-archive blocks and what is still buffered, so a lack of
            // room may show only here.
            if (archive_write_close(a.get()) != ARCHIVE_OK) fits = false;
        } catch (const std::runtime_error&) {
            // Any failed write counts as lack of room and is tried again with twice the capacity.
            fits = false;
        }
        if (fits) break;
        // The test follows a failed try: 256 MiB is not above the limit, so 512 MiB is the last
        // size tried.
        if (capacity > (256u << 20)) throw std::runtime_error("package too large");
    }
    // Cuts the unused tail of zeros; used is the count libarchive kept while writing.
    out.resize(used);
    return out;
}

std::string BundleMaker::ToneClip(const std::string& name, float seconds) {
    constexpr int kRate = 22050;
    const size_t h = std::hash<std::string>{}(name);
    // The name picks a whole pitch from 300 to 899 Hz, so a remainder of 140 gives 440 Hz.
    // std::hash promises equal results only within one run of the program, so the pitch of a name
    // may differ between builds.
    const double pitch = 300.0 + static_cast<double>(h % 600);

    vorbis_info vi;
    vorbis_info_init(&vi);
    // One channel, variable bit rate at quality 0.1. On failure only the info struct has been set
    // up, so it is all there is to clear.
    if (vorbis_encode_init_vbr(&vi, 1, kRate, 0.1f) != 0) {
        vorbis_info_clear(&vi);
        throw std::runtime_error("cannot start an OGG Vorbis encoder");
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // The stream serial comes from the name's hash, masked to 31 bits so that it fits a
    // non-negative int.
    ogg_stream_init(&os, static_cast<int>(h & 0x7FFFFFFF));

    std::string out;
    ogg_page page;
    // Moves finished pages to the output. Without flush, a page comes out only once enough data
    // has gathered; with it, a partly filled page is forced out.
    auto drain = [&](bool flush) {
        while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
            out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
            out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
        }
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Vorbis in Ogg needs the audio to begin on a fresh page after the three headers, hence the
    // flush.
    drain(true);

    const int total = static_cast<int>(seconds * kRate);
    constexpr int kChunk = 1024;
    // Half a second is 11025 samples: ten chunks of 1024, one of 785, then a pass with n below
    // zero that marks the end. A length of zero goes straight to that mark.
    for (int at = 0;; at += kChunk) {
        const int n = std::min(kChunk, total - at);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, n);
            // The phase is computed from at + i, the position in the whole clip, so the wave runs
            // on without a click between chunks.
            for (int i = 0; i < n; ++i)
                buffer[0][i] = 0.3f * static_cast<float>(std::sin(2.0 * M_PI * pitch * (at + i) / kRate));
            vorbis_analysis_wrote(&vd, n);
        } else {
            vorbis_analysis_wrote(&vd, 0);  // end of stream
        }
        // The encoder gives a block only when it has enough samples, so a chunk may yield none or
        // several.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                drain(false);
            }
        }
        // Leaves only after the loop above has drained the blocks released by the end mark.
        if (n <= 0) break;
    }
    drain(true);
    // Torn down in reverse order of set-up; the info struct goes last because the encoder state
    // refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

std::string BundleMaker::VoiceOver(const std::vector<std::string>& sounds, const std::string& language) {
    std::vector<File> files;
    for (const auto& sound : sounds) {
        // Sound "A" in language "en" becomes asset "A_en" in file "A_en.ogg".
        const std::string name = sound + "_" + language;
        files.push_back({name, "AudioClip", name + ".ogg", ToneClip(name)});
    }
    return Make(files);
}

namespace {

// Dot centres of a count, as fractions of the cell.
std::vector<std::pair<double, double>> DotsOf(int count) {
    // The same three values serve as left, centre, right and as top, middle, bottom.
    constexpr double l = 0.27, c = 0.5, r = 0.73;
    switch (count) {
    case 1: return {{c, c}};
    case 2: return {{l, l}, {r, r}};
    case 3: return {{l, l}, {c, c}, {r, r}};
    case 4: return {{l, l}, {r, l}, {l, r}, {r, r}};
    case 5: return {{l, l}, {r, l}, {c, c}, {l, r}, {r, r}};
    case 6: return {{l, l}, {r, l}, {l, c}, {r, c}, {l, r}, {r, r}};
    case 7: return {{l, l}, {r, l}, {l, c}, {c, c}, {r, c}, {l, r}, {r, r}};
    case 8: return {{l, 0.2}, {r, 0.2}, {l, 0.4}, {r, 0.4}, {l, 0.6}, {r, 0.6}, {l, 0.8}, {r, 0.8}};
    // Other counts, zero included, leave their cell fully transparent.
    default: return {};
    }
}

}  // namespace

std::string BundleMaker::DotSheet(const std::vector<int>& counts, int cell) {
    // The cells stand side by side in one row: two counts with a cell of 128 give a sheet of 256
    // by 128.
    const int width = cell * static_cast<int>(counts.size()), height = cell;
    std::string rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, '\0');
    for (size_t i = 0; i < counts.size(); ++i) {
        // Eight dots stand in four rows, 25.6 pixels apart in a cell of 128. The smaller radius
        // gives a diameter of about 21.8, which fits; the larger one would give about 28.2 and the
        // rows would overlap.
        const double radius = cell * (counts[i] > 7 ? 0.085 : 0.11);
        for (const auto& [fx, fy] : DotsOf(counts[i])) {
            const double cx = static_cast<double>(i) * cell + fx * cell, cy = fy * cell;
            // Visits only the box around the dot, with a small margin for the soft edge, cut to
            // the sheet so that no index leaves the buffer.
            for (int y = std::max(0, int(cy - radius - 2)); y < std::min(height, int(cy + radius + 2)); ++y)
                for (int x = std::max(0, int(cx - radius - 2)); x < std::min(width, int(cx + radius + 2)); ++x) {
                    // Edge pixels by how much of them the dot covers; a soft grey rim keeps it round on white.
                    const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                    // Falls from 1 to 0 over one pixel around the radius: with a radius of 14, a
                    // distance of 13.5 gives 1, 14 gives 0.5 and 14.5 gives 0.
                    const double cover = std::clamp(radius + 0.5 - d, 0.0, 1.0);
                    if (cover <= 0) continue;
                    const double shade = d > radius - 2.5 ? 0.78 : 1.0;
                    char* px = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
                    const auto level = static_cast<char>(static_cast<int>(255 * shade));
                    px[0] = px[1] = px[2] = level;
                    // Keeps the larger alpha where a pixel is drawn twice. The cast to unsigned
                    // char matters, as a signed char would read 255 as -1.
                    px[3] = static_cast<char>(std::max<int>(static_cast<unsigned char>(px[3]), int(255 * cover)));
                }
        }
    }
    return Media::PngRgba(width, height, rgba);
}

std::string BundleMaker::SpriteSheets(const nlohmann::json& sheets) {
    std::vector<File> files;
    // A sheet without "name" or "dots" throws from at(); "cell" may be left out and is then 128.
    for (const auto& sheet : sheets) {
        const std::string name = sheet.at("name").get<std::string>();
        files.push_back({name, "Texture2D", name + ".png",
                         DotSheet(sheet.at("dots").get<std::vector<int>>(), sheet.value("cell", 128))});
    }
    return Make(files);
}

std::string BundleMaker::CrossPromotion(const nlohmann::json& advert) {
    return Make({{"CrossPromoAdvertisement", "GameObject", "CrossPromoAdvertisement.json", advert.dump(1)}});
}

}  // namespace backend
