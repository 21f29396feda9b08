// The Windows icon file drawn by make-icon: six 32-bit images with alpha,
// 256 pixels as PNG and the others as bitmaps.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#ifndef NUMCAGE_ICO
#error "NUMCAGE_ICO must name the built icon"
#endif

namespace {

// Reads `bytes` bytes as a little-endian number, going from the last byte down so that the first
// ends up lowest: 20 00 gives 0x20. An offset past the end makes at() throw, which fails the test.
std::uint32_t Get(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b.at(at + static_cast<std::size_t>(i));
  return v;
}

TEST(WindowsIcon, HoldsSixImagesOfThirtyTwoBitsWithThe256OneAsPng) {
  std::ifstream in(NUMCAGE_ICO, std::ios::binary);
  ASSERT_TRUE(in) << NUMCAGE_ICO;
  const std::vector<unsigned char> ico{std::istreambuf_iterator<char>(in), {}};
  ASSERT_GE(ico.size(), 6u);
  EXPECT_EQ(Get(ico, 0, 2), 0u);
  EXPECT_EQ(Get(ico, 2, 2), 1u) << "type: icon";
  const unsigned sizes[] = {NUMCAGE_ICO_SIZES};
  ASSERT_EQ(std::size(sizes), 6u) << "six images, as the Windows program carries";
  ASSERT_EQ(Get(ico, 4, 2), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(sizes[i]);
    // The directory has a 6-byte header and then 16 bytes per image, so image 1 has its entry at
    // 22.
    const std::size_t entry = 6 + 16 * i;
    const unsigned size = sizes[i];
    EXPECT_EQ(Get(ico, entry, 1), size % 256) << "0 stands for 256";
    EXPECT_EQ(Get(ico, entry + 1, 1), size % 256);
    EXPECT_EQ(Get(ico, entry + 4, 2), 1u) << "planes";
    EXPECT_EQ(Get(ico, entry + 6, 2), 32u) << "bits per pixel";
    const std::uint32_t length = Get(ico, entry + 8, 4), offset = Get(ico, entry + 12, 4);
    // Widened before adding, so that with a 64-bit size_t the sum cannot wrap round and pass.
    ASSERT_LE(std::size_t{offset} + length, ico.size());
    const bool png = Get(ico, offset, 4) == 0x474E5089u;  // "\x89PNG"
    EXPECT_EQ(png, size == 256);
    if (png) {
      // PNG stores its numbers high byte first, the reverse of Get, so the width is joined byte by
      // byte.
      EXPECT_EQ(Get(ico, offset + 16, 1) << 24 | Get(ico, offset + 17, 1) << 16 | Get(ico, offset + 18, 1) << 8 |
                    Get(ico, offset + 19, 1),
                256u)
          << "PNG width";
      EXPECT_EQ(Get(ico, offset + 25, 1), 6u) << "PNG colour type: RGBA";
      continue;
    }
    EXPECT_EQ(Get(ico, offset, 4), 40u) << "bitmap header";
    EXPECT_EQ(Get(ico, offset + 4, 4), size);
    EXPECT_EQ(Get(ico, offset + 8, 4), 2 * size) << "colour and mask";
    EXPECT_EQ(Get(ico, offset + 14, 2), 32u);
    // Mask rows hold one bit per pixel, padded to whole 4-byte words: 48 pixels take 79 / 32 * 4 =
    // 8 bytes.
    const std::size_t maskStride = (size + 31) / 32 * 4;
    // For size 16: 40 + 1024 + 4 * 16 = 1128.
    EXPECT_EQ(length, 40 + size * size * 4 + maskStride * size);
    // The corners are transparent: alpha 0 in the bottom-left pixel, which
    // comes first, and its bit set in the mask.
    EXPECT_EQ(Get(ico, offset + 40 + 3, 1), 0u);
    EXPECT_TRUE(Get(ico, offset + 40 + size * size * 4, 1) & 0x80);
  }
}

}  // namespace
