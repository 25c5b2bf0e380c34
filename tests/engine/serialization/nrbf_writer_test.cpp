/*
 * Compares the writer's output byte for byte with a hand-written encoding, so that an error shared
 * by reader and writer cannot hide. One class record, two values and one array are written in a
 * row into the same buffer. The beginning is matched from the front and the array from the back,
 * which leaves the 200 characters of the long string between them unchecked.
 */
#include "engine/serialization/nrbf_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::serialization::BinaryType;
using engine::serialization::ClassLayout;
using engine::serialization::MemberLayout;
using engine::serialization::NrbfWriter;
using engine::serialization::PrimitiveType;

TEST(NrbfWriter, WritesRecordsInTheStandardEncoding) {
  // Each member needs different details after the list of kinds: a primitive one type byte, a
  // class its name and library id, a system class only its name, a string array nothing.
  constexpr MemberLayout members[] = {
      {"N", BinaryType::Primitive, PrimitiveType::Int64},
      {"Items", BinaryType::Class, PrimitiveType::None, "A.B[]", 2},
      {"Cmp", BinaryType::SystemClass, PrimitiveType::None, "S"},
      {"Names", BinaryType::StringArray},
  };
  std::vector<std::uint8_t> out;
  NrbfWriter w(out);
  // The negative id shows the encoding of signed numbers: -4 becomes FC FF FF FF, lowest byte
  // first.
  w.ClassWithMembersAndTypes(-4, ClassLayout{"A.C", members}, 2);
  w.Int64(-2);
  // Lengths are stored seven bits at a time. 200 is 1 * 128 + 72, so the first byte is 72 with the
  // high bit set, 0xC8, and the second is 1.
  w.String(5, std::string(200, 'x'));
  w.ClassArray(6, 3, "A.B", 2);
  const std::vector<std::uint8_t> expected_head = {
      0x05, 0xFC, 0xFF, 0xFF, 0xFF, 3,    'A',  '.',  'C', 4,   0,   0,
      0,  // id -4, name, 4 members
      1,    'N',  5,    'I',  't',  'e',  'm',  's',  3,   'C', 'm', 'p',
      5,    'N',  'a',  'm',  'e',  's',  0,    4,    3,   6,  // member kinds
      9,    5,    'A',  '.',  'B',  '[',  ']',  2,    0,   0,   0,   1,
      'S',                                             // their details
      2,    0,    0,    0,                             // library
      0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // -2
      0x06, 5,    0,    0,    0,    0xC8, 0x01};       // string of 200: two length bytes
  // Fatal, as the comparison below would otherwise read past the end of the buffer.
  ASSERT_GT(out.size(), expected_head.size());
  EXPECT_EQ(std::vector<std::uint8_t>(
                out.begin(), out.begin() + static_cast<std::ptrdiff_t>(expected_head.size())),
            expected_head);
  const std::vector<std::uint8_t> array_tail = {0x07, 6, 0, 0, 0,   0,   1,   0, 0, 0, 3, 0,
                                                0,    0, 4, 3, 'A', '.', 'B', 2, 0, 0, 0};
  EXPECT_EQ(std::vector<std::uint8_t>(out.end() - static_cast<std::ptrdiff_t>(array_tail.size()),
                                      out.end()),
            array_tail);
}

}  // namespace
