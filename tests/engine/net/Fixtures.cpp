/*
 * Supplies the network tests with a loop that drives a client until its requests finish, and with
 * content to serve: a patterned image, its JPEG form, an Ogg Vorbis tone and a short-lived
 * self-signed certificate. All of it is generated in memory, so no data files are needed. The
 * encoders follow the call order their libraries require and return plain byte vectors after
 * freeing the library state.
 */
#include "Fixtures.h"

#include <cstdio>
#include <jpeglib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <vorbis/vorbisenc.h>

#include <chrono>
#include <cmath>

namespace nettest {

// Returns false if some request is still unfinished after 20 seconds, so a stuck one fails the
// test instead of hanging it. An empty list succeeds after a single poll.
bool RunUntilDone(engine::net::HttpClient& client, const std::vector<std::shared_ptr<engine::net::Request>>& requests) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        bool all = true;
        for (const auto& r : requests) all = all && r->IsDone();
        if (all) return true;
        client.Wait(20);
    }
    return false;
}

engine::net::RgbaImage Checkerboard(int width, int height) {
    engine::net::RgbaImage image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &image.rgba[(std::size_t(y) * width + x) * 4];
            // Squares are 4 pixels wide: (5, 2) gives 1 + 0, odd and dark; (5, 6) gives 1 + 1,
            // even and light. The other channels vary with x or y, so a flipped or shifted image
            // would differ. Green wraps past 255: x = 37 gives 259, stored as 3.
            const bool dark = (x / 4 + y / 4) % 2;
            p[0] = dark ? 20 : 230;
            p[1] = static_cast<std::uint8_t>(x * 7);
            p[2] = static_cast<std::uint8_t>(y * 5);
            p[3] = static_cast<std::uint8_t>(255 - x);
        }
    return image;
}

std::vector<std::uint8_t> EncodeJpeg(const engine::net::RgbaImage& image) {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    // The error handler has to be in place before the compressor is created, since creation can
    // already report errors through it.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The library allocates and grows this buffer itself, but the caller owns it, hence the
    // separate free at the end.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = image.width;
    info.image_height = image.height;
    info.input_components = 4;
    // The colour space must be set before jpeg_set_defaults, which chooses the output settings
    // from it. JPEG has no alpha, so the fourth byte is skipped.
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<std::uint8_t*>(&image.rgba[std::size_t(info.next_scanline) * image.width * 4]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // Pointer and size are final only after jpeg_finish_compress, so the copy can't be made
    // sooner.
    std::vector<std::uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

std::vector<std::uint8_t> EncodeOggVorbis(float seconds, int rate) {
    std::vector<std::uint8_t> out;
    // A page points into memory owned by the stream, so its bytes are copied out before the next
    // stream call reuses it.
    auto append = [&](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    vorbis_info vi;
    vorbis_info_init(&vi);
    vorbis_encode_init_vbr(&vi, 1, rate, 0.1f);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    // A decoder needs these three headers first and in this order. Flushing them afterwards ends
    // their last page early, so audio starts on a fresh one.
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&os, &page)) append(page);

    const int samples = static_cast<int>(seconds * rate);
    float** buffer = vorbis_analysis_buffer(&vd, samples);
    for (int i = 0; i < samples; ++i) buffer[0][i] = 0.1f * std::sin(i * 0.05f);
    vorbis_analysis_wrote(&vd, samples);
    // Writing zero samples marks the end of the stream; without it the encoder would hold back the
    // last blocks, waiting for more input.
    vorbis_analysis_wrote(&vd, 0);
    ogg_packet packet;
    // Each block may yield several packets or none, and packets gather until a page is full. The
    // last, partly filled page comes out only through the flush after the loop.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, nullptr);
        vorbis_bitrate_addblock(&vb);
        while (vorbis_bitrate_flushpacket(&vd, &packet)) {
            ogg_stream_packetin(&os, &packet);
            while (ogg_stream_pageout(&os, &page)) append(page);
        }
    }
    while (ogg_stream_flush(&os, &page)) append(page);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

SelfSigned::SelfSigned() {
    key = EVP_EC_gen("P-256");
    certificate = X509_new();
    // The field counts from zero, so 2 means X.509 version 3.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from an hour ago until a day from now, which tolerates small clock differences.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600L * 24);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which together with signing by its own key makes the
    // certificate self-signed. Signing comes last because the signature covers all the fields set
    // above.
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());
}

SelfSigned::~SelfSigned() {
    // The certificate holds its own reference to the key, so both have to be released here.
    X509_free(certificate);
    EVP_PKEY_free(key);
}

}  // namespace nettest
