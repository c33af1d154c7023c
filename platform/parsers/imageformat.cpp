// Image resources.
#include "imageformat.h"

#include <cstring>

namespace {

// Checks bitmap, icon and icon group resources held in memory and reports their sizes and bit
// depths without decoding pixels. ParseDib and ParseIconImage both rely on ParseDibHeader for the
// header fields and the pixel offset, and on PixelBytes for the space the pixels need; an icon
// that starts with the PNG signature goes to ParsePng instead. ParseGroupIcon stands apart and
// lists the images of a group with the ids of their resources. The small read helpers check no
// bounds, so callers compare with the size first.
constexpr size_t kCoreHeaderSize = 12;
constexpr size_t kInfoHeaderSize = 40;
constexpr DWORD kBiRgb = 0;
constexpr DWORD kBiBitfields = 3;
constexpr size_t kGroupHeaderSize = 6;
constexpr size_t kGroupEntrySize = 14;
constexpr WORD kGroupTypeIcon = 1;
constexpr BYTE kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t kPngHeaderEnd = 24;  // signature, IHDR length and type, width, height
constexpr LONG kLargestSide = 0x4000;

template <class T>
T Read(const BYTE* data, size_t pos) {
  // Copied rather than cast, because a field may lie at an address that is not aligned for T.
  T value;
  std::memcpy(&value, data + pos, sizeof value);
  return value;
}

DWORD ReadBigEndian(const BYTE* data, size_t pos) {
  return static_cast<DWORD>(data[pos]) << 24 | static_cast<DWORD>(data[pos + 1]) << 16 |
         static_cast<DWORD>(data[pos + 2]) << 8 | data[pos + 3];
}

bool KnownBitCount(WORD bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32; }

// Rows are padded to whole 32-bit units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
// units, so 12 bytes. The 64-bit product keeps the multiplication from overflowing.
uint64_t RowBytes(LONG width, WORD bits) { return (static_cast<uint64_t>(width) * bits + 31) / 32 * 4; }

// The header fields and the bytes before the pixels (header, masks, colour table).
struct DibHeader {
  ImageInfo image;  // height as stored (sign and doubling kept)
  DWORD compression;
  DWORD imageSize;
  uint64_t pixelOffset;
};

bool ParseDibHeader(const BYTE* data, size_t size, DibHeader* header) {
  if (size < 4) return false;
  DWORD headerSize = Read<DWORD>(data, 0);
  uint64_t colours = 0;
  size_t entrySize = 4;
  if (headerSize == kCoreHeaderSize && size >= kCoreHeaderSize) {
    header->image = {Read<WORD>(data, 4), Read<WORD>(data, 6), Read<WORD>(data, 10)};
    header->compression = kBiRgb;
    header->imageSize = 0;
    entrySize = 3;
  } else if (headerSize >= kInfoHeaderSize && headerSize <= size) {
    header->image = {Read<LONG>(data, 4), Read<LONG>(data, 8), Read<WORD>(data, 14)};
    header->compression = Read<DWORD>(data, 16);
    header->imageSize = Read<DWORD>(data, 20);
    colours = Read<DWORD>(data, 32);
  } else {
    return false;
  }
  const ImageInfo& image = header->image;
  // The side limits also keep later arithmetic in range: a height can be negated without overflow
  // and a row count stays small.
  if (!KnownBitCount(image.bitCount) || image.width <= 0 || image.width > kLargestSide || image.height == 0 ||
      image.height < -kLargestSide || image.height > kLargestSide) {
    return false;
  }
  // A count of 0 means the full table for depths up to 8 bits. An 8-bit image then has its pixels
  // at 40 + 256 * 4 = 1064, or at 12 + 256 * 3 = 780 with the core header.
  if (colours == 0 && image.bitCount <= 8) colours = 1u << image.bitCount;
  // The three masks follow the header only when it has exactly 40 bytes; a longer header has room
  // for them inside and counts them in its own size.
  uint64_t masks = (header->compression == kBiBitfields && headerSize == kInfoHeaderSize) ? 12 : 0;
  header->pixelOffset = headerSize + masks + colours * entrySize;
  return true;
}

// The pixel bytes the header asks for: rows for plain and bit-field images, the stated size otherwise.
uint64_t PixelBytes(const DibHeader& header, LONG rows) {
  bool plain = header.compression == kBiRgb || header.compression == kBiBitfields;
  return plain ? RowBytes(header.image.width, header.image.bitCount) * static_cast<uint64_t>(rows) : header.imageSize;
}

bool ParsePng(const BYTE* data, size_t size, ImageInfo* info) {
  if (size < kPngHeaderEnd || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
  DWORD width = ReadBigEndian(data, 16);
  DWORD height = ReadBigEndian(data, 20);
  // The limits make the casts to LONG lossless. The bit count is reported as 32 whatever depth the
  // PNG itself states.
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return false;
  *info = {static_cast<LONG>(width), static_cast<LONG>(height), 32};
  return true;
}

}  // namespace

bool ParseDib(const BYTE* data, size_t size, ImageInfo* info) {
  DibHeader header;
  if (!ParseDibHeader(data, size, &header)) return false;
  // A negative height marks rows stored from the top down; callers get the plain row count.
  LONG rows = header.image.height < 0 ? -header.image.height : header.image.height;
  if (header.pixelOffset > size || PixelBytes(header, rows) > size - header.pixelOffset) return false;
  *info = {header.image.width, rows, header.image.bitCount};
  return true;
}

bool ParseIconImage(const BYTE* data, size_t size, ImageInfo* info) {
  if (size >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0) {
    return ParsePng(data, size, info);
  }
  DibHeader header;
  if (!ParseDibHeader(data, size, &header) || header.image.height <= 0 || header.image.height % 2 != 0) return false;
  LONG rows = header.image.height / 2;
  uint64_t maskBytes = RowBytes(header.image.width, 1) * static_cast<uint64_t>(rows);
  uint64_t pixels = PixelBytes(header, rows);
  // The order matters: each test shows that the subtraction in the next one cannot wrap below
  // zero. A 32-pixel-wide icon stored with height 64 has 32 rows, so its mask needs 4 * 32 = 128
  // bytes after the pixels.
  if (header.pixelOffset > size || pixels > size - header.pixelOffset ||
      maskBytes > size - header.pixelOffset - pixels) {
    return false;
  }
  *info = {header.image.width, rows, header.image.bitCount};
  return true;
}

bool ParseGroupIcon(const BYTE* data, size_t size, std::vector<GroupIconEntry>* entries) {
  if (size < kGroupHeaderSize || Read<WORD>(data, 2) != kGroupTypeIcon) return false;
  WORD count = Read<WORD>(data, 4);
  // Counts the whole entries that fit: 34 bytes leave 28 after the header, room for 2, so a count
  // of 3 is refused and the caller's list stays untouched.
  if ((size - kGroupHeaderSize) / kGroupEntrySize < count) return false;
  entries->clear();
  for (WORD i = 0; i < count; ++i) {
    const BYTE* entry = data + kGroupHeaderSize + i * kGroupEntrySize;
    // A side of 0 stands for 256.
    LONG width = entry[0] ? entry[0] : 256;
    LONG height = entry[1] ? entry[1] : 256;
    entries->push_back({{width, height, Read<WORD>(entry, 6)}, Read<WORD>(entry, 12)});
  }
  return count > 0;
}
