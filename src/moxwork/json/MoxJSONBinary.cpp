#include "moxwork/json/MoxJSONBinary.h"

#include <bit>
#include <istream>
#include <limits>
#include <ostream>

#include "moxwork/json/MoxJSONItem.h"

namespace gobble::mox {
namespace {

constexpr int kByteBits = 8;
constexpr int kLengthGroupBits = 7;
constexpr int kMaxLengthGroups = 5;
constexpr std::uint8_t kLengthGroupMask = 0x7F;
constexpr std::uint8_t kMoreGroups = 0x80;

template <class Bits>
void WriteLittleEndian(MoxBinaryWriter& writer, Bits bits) {
    for (std::size_t i = 0; i < sizeof(Bits); ++i) writer.WriteByte(static_cast<std::uint8_t>(bits >> i * kByteBits));
}

template <class Bits>
Bits ReadLittleEndian(MoxBinaryReader& reader) {
    Bits bits = 0;
    for (std::size_t i = 0; i < sizeof(Bits); ++i) bits |= Bits{reader.ReadByte()} << i * kByteBits;
    return bits;
}

}  // namespace

void MoxBinaryWriter::WriteByte(std::uint8_t value) {
    _stream.put(static_cast<char>(value));
}

void MoxBinaryWriter::WriteInt(std::int32_t value) {
    WriteLittleEndian(*this, std::bit_cast<std::uint32_t>(value));
}

void MoxBinaryWriter::WriteFloat(float value) {
    WriteLittleEndian(*this, std::bit_cast<std::uint32_t>(value));
}

void MoxBinaryWriter::WriteDouble(double value) {
    WriteLittleEndian(*this, std::bit_cast<std::uint64_t>(value));
}

void MoxBinaryWriter::WriteString(std::string_view text) {
    std::size_t length = text.size();
    for (; length > kLengthGroupMask; length >>= kLengthGroupBits) {
        WriteByte(static_cast<std::uint8_t>(length | kMoreGroups));
    }
    WriteByte(static_cast<std::uint8_t>(length));
    _stream.write(text.data(), std::ssize(text));
}

std::uint8_t MoxBinaryReader::ReadByte() {
    char byte = 0;
    if (!_stream.get(byte)) throw MoxJSONError("MoxJSON Deserialize: Unexpected end of the stream.");
    return static_cast<std::uint8_t>(byte);
}

std::int32_t MoxBinaryReader::ReadInt() {
    return std::bit_cast<std::int32_t>(ReadLittleEndian<std::uint32_t>(*this));
}

std::int32_t MoxBinaryReader::ReadCount() {
    const std::int32_t count = ReadInt();
    if (count < 0) throw MoxJSONError("MoxJSON Deserialize: Negative count.");
    return count;
}

float MoxBinaryReader::ReadFloat() {
    return std::bit_cast<float>(ReadLittleEndian<std::uint32_t>(*this));
}

double MoxBinaryReader::ReadDouble() {
    return std::bit_cast<double>(ReadLittleEndian<std::uint64_t>(*this));
}

std::string MoxBinaryReader::ReadString() {
    // Grown as the bytes arrive: a stream cannot always tell how much is left, and the length may be a lie.
    std::string text;
    for (std::size_t left = ReadLength(); left > 0; --left) text += static_cast<char>(ReadByte());
    return text;
}

std::size_t MoxBinaryReader::ReadLength() {
    std::uint64_t length = 0;
    for (int group = 0; group < kMaxLengthGroups; ++group) {
        const std::uint8_t byte = ReadByte();
        length |= static_cast<std::uint64_t>(byte & kLengthGroupMask) << group * kLengthGroupBits;
        if (length > std::numeric_limits<std::int32_t>::max()) break;
        if ((byte & kMoreGroups) == 0) return length;
    }
    throw MoxJSONError("MoxJSON Deserialize: Invalid string length.");
}

}  // namespace gobble::mox
