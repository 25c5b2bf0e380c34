/*
 * Builds and recognises the runtime's generic class names, and works out how large its collections
 * grow for a number of elements. The name test first separates generics from plain records, then
 * matches a generic piece by piece while leaving its library open. The capacity functions replay
 * or compute growth from the count alone, and nothing here keeps state between calls.
 */
#include "game/progression/detail/profile_layout.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace Profile::detail {

std::string GenericName(std::string_view generic, std::string_view argument,
                        std::string_view library) {
  std::string name;
  // The 6 covers the two brackets on each side and the comma with its space.
  name.reserve(generic.size() + argument.size() + library.size() + 6);
  name.append(generic).append("[[").append(argument).append(", ").append(library).append("]]");
  return name;
}

bool IsGenericOf(std::string_view name, std::string_view generic, std::string_view argument) {
  if (!name.starts_with(generic)) return false;
  name.remove_prefix(generic.size());
  if (!name.starts_with("[[")) return false;
  name.remove_prefix(2);
  if (!name.starts_with(argument)) return false;
  name.remove_prefix(argument.size());
  if (!name.starts_with(", ") || !name.ends_with("]]")) return false;
  // The prefix and suffix cannot overlap, so at least four characters are left and the subtraction
  // cannot wrap.
  std::string_view library = name.substr(2, name.size() - 4);
  // Barring brackets stops a second type argument or a nested generic from passing as part of the
  // library name.
  return !library.empty() && library.find('[') == std::string_view::npos &&
         library.find(']') == std::string_view::npos;
}

bool IsKnownClass(std::string_view name) {
  constexpr std::string_view generics = "System.Collections.Generic.";
  // A name in this namespace is settled inside the switch and never reaches the record list.
  if (name.starts_with(generics)) {
    // The letter after the namespace tells which of the three generics it can be.
    switch (name.size() > generics.size() ? name[generics.size()] : '\0') {
      case 'L':
        for (std::string_view element :
             {kLevelTrackDataClass, kSkinDataClass, kSkinSelectionDataClass, kSkinShopDataClass}) {
          if (IsGenericOf(name, kListPrefix, element)) return true;
        }
        return false;
      case 'H':
        return IsGenericOf(name, kSetPrefix, kStringType);
      case 'G':
        return IsGenericOf(name, kComparerPrefix, kStringType);
      default:
        return false;
    }
  }
  constexpr std::string_view records[] = {
      kPlayerDataClass, kRateUsDataClass,        kFeatureDataClass, kLevelTrackDataClass,
      kSkinDataClass,   kSkinSelectionDataClass, kSkinShopDataClass};
  return std::find(std::begin(records), std::end(records), name) != std::end(records);
}

namespace {

bool IsPrime(std::int64_t candidate) {
  // Even numbers are settled here, so the loop need try only odd divisors up to the square root.
  if ((candidate & 1) == 0) return candidate == 2;
  for (std::int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2) {
    if (candidate % divisor == 0) return false;
  }
  return true;
}

// The runtime's table of bucket counts, then the next prime that suits its hashing.
std::int64_t GetPrime(std::int64_t min) {
  constexpr std::int64_t primes[] = {
      3,       7,       11,      17,      23,      29,      37,      47,      59,
      71,      89,      107,     131,     163,     197,     239,     293,     353,
      431,     521,     631,     761,     919,     1103,    1327,    1597,    1931,
      2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
      12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,
      62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,
      324449,  389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263,
      1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
  for (std::int64_t prime : primes) {
    // The table ascends, so the first entry that reaches `min` is the smallest: 6 gives 7, and 7
    // gives 7 itself.
    if (prime >= min) return prime;
  }
  // Setting the low bit makes the start odd, and steps of two keep it odd.
  for (std::int64_t i = min | 1; i < INT32_MAX; i += 2) {
    if (IsPrime(i) && (i - 1) % 101 != 0) return i;
  }
  return min;
}

}  // namespace

// Replays the additions, growing only when an element meets a full set. For 8 elements the
// capacity goes from 0 to 3, then 7 at the fourth and 17 at the eighth, as doubling 7 gives 14 and
// the next table prime is 17.
std::int32_t SetCapacity(std::size_t count) {
  std::int64_t capacity = 0;
  for (std::size_t added = 0; added < count; ++added) {
    if (capacity == 0) {
      capacity = GetPrime(0);
    } else if (static_cast<std::int64_t>(added) == capacity) {
      capacity = GetPrime(2 * capacity);
    }
  }
  return static_cast<std::int32_t>(capacity);
}

std::int32_t ListCapacity(std::size_t count) {
  // Without this an empty list would get the minimum of 4.
  if (count == 0) return 0;
  // The array starts at 4 and doubles when full, so 3 elements give 4, 5 give 8 and 9 give 16.
  return static_cast<std::int32_t>(std::max<std::size_t>(4, std::bit_ceil(count)));
}

}  // namespace Profile::detail
