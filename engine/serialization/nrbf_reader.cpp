/*
 * Builds a Graph from an NRBF stream in one forward pass. Run checks the header and dispatches
 * top-level records until the message end; ReadClass and ReadArray hand non-primitive values to
 * ReadSlot, which calls back into them for nested records. Objects, values, classes and members go
 * into flat tables that may move as they grow, so code that reads nested records holds indices,
 * not references. References are stored as ids and checked by IndexAndResolve after the last
 * record, since a target may come later in the stream. Failures are kept in the RecordReader and
 * signalled by 0 or false.
 */
#include "engine/serialization/nrbf_reader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory_resource>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/serialization/nrbf_records.h"

namespace engine::serialization {

namespace {

bool IsArrayType(BinaryType type) {
  return type == BinaryType::ObjectArray || type == BinaryType::StringArray ||
         type == BinaryType::PrimitiveArray;
}

}  // namespace

// Turns records into a Graph. Member and element slots are reserved before a record's values are
// read, so nested records append their own values after them.
class GraphBuilder {
 public:
  GraphBuilder(std::span<const std::uint8_t> bytes, const ReadLimits& limits, Graph& graph)
      : in_(bytes, limits), limits_(limits), graph_(graph) {
    graph_.bytes_ = bytes;
  }

  // Meant to run once per builder. The graph is usable only when no error is returned, since a
  // failure leaves its tables partly filled.
  std::optional<Error> Run() {
    std::size_t size = in_.Bytes().size();
    // Tested before the reserves below, which scale with the input. Offsets in the graph are 32
    // bits wide, so the limit has to stay within that range.
    if (size > limits_.maxInputBytes) {
      return Error{"stream of " + std::to_string(size) + " bytes is larger than the limit of " +
                       std::to_string(limits_.maxInputBytes),
                   0};
    }
    // Every value takes at least a byte and every object a few; a small profile holds about one
    // value per 12 bytes, one object per 20, one member declaration per 100 and one class per
    // 500, so this saves most regrowth.
    valueBudget_ = std::max<std::size_t>(size, 4096);
    // For 12,000 bytes this makes room for 1,500 values, 750 objects, 187 members and 46 classes;
    // the tables can still grow past that.
    graph_.values_.reserve(size / 8);
    graph_.objects_.reserve(size / 16);
    graph_.members_.reserve(size / 64);
    graph_.classes_.reserve(size / 256);
    in_.ReadHeader();
    bool ended = false;
    while (in_.Ok() && !ended) {
      // Only a message end record ends the loop normally, so a stream cut between two records is
      // an error.
      if (in_.Remaining() == 0) {
        in_.Fail("stream ends without a message end record");
        break;
      }
      std::size_t start = in_.Offset();
      auto type = static_cast<RecordType>(in_.U8());
      switch (type) {
        case RecordType::MessageEnd:
          ended = true;
          break;
        case RecordType::BinaryLibrary:
          ReadLibrary(start);
          break;
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
          ReadClass(type, start, 0);
          break;
        case RecordType::BinaryObjectString:
          ReadString(start);
          break;
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
          ReadArray(type, start, 0);
          break;
        // Nulls, references and boxed primitives land here too, as they belong only inside a
        // member or element slot.
        default:
          in_.RejectRecord(type, start);
          break;
      }
    }
    if (in_.Ok() && in_.Remaining() > 0) {
      in_.Fail(std::to_string(in_.Remaining()) + " bytes follow the message end record");
    }
    // Needs the complete object table, and can itself fail, so the failure is fetched after it.
    if (in_.Ok()) IndexAndResolve();
    return in_.Failure();
  }

 private:
  // Serves top-level library records and those that ReadSlot finds before a value. Nothing is
  // added when the record is malformed or repeats an id.
  void ReadLibrary(std::size_t start) {
    if (auto library = in_.ReadLibrary(start)) graph_.libraries_.push_back(*library);
  }

  // Appends an object and widens the id range from which IndexAndResolve picks its index. The
  // reference is valid only until the next AddObject, so callers fill it in before they read
  // nested records.
  Object& AddObject(ObjectKind kind, std::int32_t id, std::size_t start) {
    lowestId_ = std::min(lowestId_, id);
    highestId_ = std::max(highestId_, id);
    Object& object = graph_.objects_.emplace_back();
    object.kind = kind;
    object.id = id;
    object.offset = static_cast<std::uint32_t>(start);
    return object;
  }

  // Reserves `count` value slots, within what a stream of this size can hold (the budget), and
  // returns the first; 0 after a failure.
  std::uint32_t ReserveValues(std::size_t count, std::size_t start) {
    auto& values = graph_.values_;
    // The table's size stays within the budget, so the subtraction cannot wrap. With a budget of
    // 4,096 and 4,000 slots taken, a count of 96 passes and 97 fails.
    if (count > valueBudget_ - values.size()) return TooManyValues(start);
    auto first = static_cast<std::uint32_t>(values.size());
    // New slots start as nulls; growing may move the table and invalidate references into it.
    values.resize(values.size() + count);
    return first;
  }

  // What the hot paths reject, kept apart so that they stay small.
  std::int32_t NoMetadata(std::size_t start, std::int32_t metadataId) {
    in_.FailAt(start, "class record refers to metadata of object " + std::to_string(metadataId) +
                          ", which has none");
    return 0;
  }
  std::uint32_t TooManyValues(std::size_t start) {
    in_.FailAt(start, "more values than a stream of this size can hold");
    return 0;
  }
  std::uint32_t WrongRecord(std::size_t start, std::string_view what, BinaryType declared) {
    in_.FailAt(start, std::string(what) + " where a " + std::string(ToString(declared)) +
                          " value belongs");
    return 0;
  }

  // Class records: 1 reuses the metadata of an earlier record, 4 and 5 bring their own.
  std::int32_t ReadClass(RecordType type, std::size_t start, int depth) {
    std::int32_t id = in_.ObjectId(start);
    std::uint32_t classIndex = 0;
    if (type == RecordType::ClassWithId) {
      if (!in_.Has(4)) return 0;
      auto metadataId = in_.Take<std::int32_t>();
      // The elements of an array name one metadata after another: remember the last.
      if (metadataId != lastMetadata_.first || metadataId == 0) {
        // Only records that bring their own metadata are in the map, so naming the id of a
        // ClassWithId record fails here.
        auto it = metadata_.find(metadataId);
        if (it == metadata_.end()) return NoMetadata(start, metadataId);
        lastMetadata_ = *it;
      }
      classIndex = lastMetadata_.second;
    } else {
      auto info = in_.ReadClassInfo(type, start, graph_.members_);
      if (!info) return 0;
      classIndex = static_cast<std::uint32_t>(graph_.classes_.size());
      graph_.classes_.push_back(*info);
      // Registered before the members are read, so that a nested record can already reuse it: in a
      // linked list, the second node sits inside the first and names the first one's id.
      metadata_.emplace(id, classIndex);
    }
    const ClassInfo& info = graph_.classes_[classIndex];
    // Copied out because nested records may add classes and move the table that info refers to.
    std::uint32_t firstMember = info.firstMember;
    std::uint32_t count = info.memberCount;
    std::uint32_t first = ReserveValues(count, start);
    // 0 is also a valid first slot, so the reader's state, not the returned index, tells whether
    // the reservation failed.
    if (!in_.Ok()) return 0;
    Object& object = AddObject(ObjectKind::Class, id, start);
    object.classIndex = classIndex;
    object.firstValue = first;
    object.valueCount = count;
    for (std::uint32_t i = 0; i < count; ++i) {
      // By index: nested records may add members and move the table.
      const TypeInfo& declared = graph_.members_[firstMember + i].type;
      // Primitive members are bare bytes, while the others start with a record type that ReadSlot
      // reads. A member owns one slot, so ReadSlot is told to refuse a run of nulls.
      if (declared.binaryType == BinaryType::Primitive) {
        if (!in_.ReadPrimitive(declared.primitive, graph_.values_[first + i])) return 0;
      } else if (ReadSlot(declared.binaryType, depth, first + i, 1, false) == 0) {
        return 0;
      }
    }
    return id;
  }

  std::int32_t ReadString(std::size_t start) {
    std::int32_t id = in_.ObjectId(start);
    std::string_view text = in_.String(limits_.maxStringBytes);
    if (!in_.Ok()) return 0;
    AddObject(ObjectKind::String, id, start).text = text;
    return id;
  }

  // Brings the four array forms to one shape: an element type, a length and a run of value slots.
  // BinaryArray spells out shape, rank and element type; the others imply them, and only the
  // primitive form adds a type code.
  std::int32_t ReadArray(RecordType type, std::size_t start, int depth) {
    std::int32_t id = in_.ObjectId(start);
    TypeInfo element;
    std::int32_t length = 0;
    if (type == RecordType::BinaryArray) {
      std::uint8_t shape = in_.U8();
      std::int32_t rank = in_.I32();
      // Just one length is read below, which fits rank 1; a higher rank has one length per
      // dimension.
      if (in_.Ok() && (shape != 0 || rank != 1)) {
        in_.FailAt(start, "only single-dimension arrays are supported (shape " +
                              std::to_string(shape) + ", rank " + std::to_string(rank) + ")");
      }
      length = in_.I32();
      std::size_t at = in_.Offset();
      auto code = static_cast<BinaryType>(in_.U8());
      if (in_.Ok() && static_cast<std::uint8_t>(code) > 7) {
        in_.FailAt(at, "unknown element type " + std::to_string(static_cast<int>(code)));
      }
      in_.ReadTypeDetail(code, at, element);
    } else {
      length = in_.I32();
      if (type == RecordType::ArraySinglePrimitive) {
        in_.ReadTypeDetail(BinaryType::Primitive, in_.Offset(), element);
      } else {
        element.binaryType =
            type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
      }
    }
    if (!in_.Ok()) return 0;
    if (length < 0 || static_cast<std::size_t>(length) > limits_.maxArrayLength) {
      in_.FailAt(start, "array length " + std::to_string(length) + " is out of range");
      return 0;
    }
    auto count = static_cast<std::uint32_t>(length);
    if (element.binaryType == BinaryType::Primitive) {
      // Primitive elements stand back to back, so the bytes left bound the count before slots are
      // reserved: 1,000 Int32 elements need 4,000 bytes. Char and Decimal have no fixed size and
      // count as one byte, a lower bound.
      int size = FixedSize(element.primitive);
      std::size_t needed = std::size_t{count} * static_cast<std::size_t>(std::max(size, 1));
      if (needed > in_.Remaining()) {
        in_.FailAt(start, "array of " + std::to_string(length) + " elements is longer than the " +
                              std::to_string(in_.Remaining()) + " bytes left");
        return 0;
      }
    }
    std::uint32_t first = ReserveValues(count, start);
    if (!in_.Ok()) return 0;
    Object& object = AddObject(ObjectKind::Array, id, start);
    object.elementType = element;
    object.firstValue = first;
    object.valueCount = count;
    if (element.binaryType == BinaryType::Primitive) {
      for (std::uint32_t i = 0; i < count; ++i) {
        if (!in_.ReadPrimitive(element.primitive, graph_.values_[first + i])) return 0;
      }
      return id;
    }
    // One call may fill several slots: in an array of 5, a reference and then a run of 4 nulls
    // take two rounds. ReadSlot refuses a run past the end, so i stops exactly at count.
    for (std::uint32_t i = 0; i < count;) {
      std::uint32_t filled = ReadSlot(element.binaryType, depth, first + i, count - i, true);
      if (filled == 0) return 0;
      i += filled;
    }
    return id;
  }

  // Reads the value at one member or element slot whose declared type is not a primitive, and
  // returns how many slots it filled (a run of nulls fills several), or 0 once the stream has
  // failed.
  std::uint32_t ReadSlot(BinaryType declared, int depth, std::uint32_t slot,
                         std::uint32_t slotsLeft, bool inArray) {
    // Library records may stand before the value that needs them; they fill no slot. The offset is
    // taken anew each round, so it ends at the value's own record.
    std::size_t start = 0;
    RecordType type{};
    do {
      start = in_.Offset();
      if (!in_.Has(1)) return 0;
      type = static_cast<RecordType>(in_.Take<std::uint8_t>());
      if (type != RecordType::BinaryLibrary) break;
      ReadLibrary(start);
    } while (in_.Ok());
    if (!in_.Ok()) return 0;
    auto wrongRecord = [&](std::string_view what) { return WrongRecord(start, what, declared); };
    // Kept in a local while the target is read, since nested records may move the value table; the
    // slot is then written by index.
    Value value;
    value.offset = static_cast<std::uint32_t>(start);
    std::int32_t target = 0;
    switch (type) {
      case RecordType::MemberReference:
        if (!in_.Has(4)) return 0;
        target = in_.Take<std::int32_t>();
        break;
      case RecordType::BinaryObjectString:
        if (declared != BinaryType::String && declared != BinaryType::Object) {
          return wrongRecord("a string");
        }
        target = ReadString(start);
        break;
      case RecordType::ObjectNull:
        graph_.values_[slot] = value;
        return 1;
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple: {
        // A negative 32-bit count turns into a huge unsigned one, so the slotsLeft test rejects
        // it: -1 becomes 4,294,967,295.
        std::uint32_t run = type == RecordType::ObjectNullMultiple256
                                ? in_.U8()
                                : static_cast<std::uint32_t>(in_.I32());
        if (!in_.Ok()) return 0;
        if (!inArray) return wrongRecord("a run of nulls");
        // An empty run must fail too, because callers take a return of 0 as failure.
        if (run == 0 || run > slotsLeft) return RunDoesNotFit(start, run, slotsLeft);
        std::fill_n(graph_.values_.begin() + slot, run, value);
        return run;
      }
      case RecordType::MemberPrimitiveTyped: {
        if (declared != BinaryType::Object) return wrongRecord("a boxed primitive");
        TypeInfo boxed;
        in_.ReadTypeDetail(BinaryType::Primitive, in_.Offset(), boxed);
        if (!in_.Ok()) return 0;
        Value& boxedValue = graph_.values_[slot];
        if (!in_.ReadPrimitive(boxed.primitive, boxedValue)) return 0;
        // ReadPrimitive noted where the bare value starts; a boxed one is placed at its record
        // byte, two bytes earlier.
        boxedValue.offset = static_cast<std::uint32_t>(start);
        return 1;
      }
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        if (declared != BinaryType::Class && declared != BinaryType::SystemClass &&
            declared != BinaryType::Object) {
          return wrongRecord("a class record");
        }
        if (!CanNest(depth, start)) return 0;
        target = ReadClass(type, start, depth + 1);
        break;
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        // A slot declared by class name may hold an array as well, so both class types are
        // accepted here.
        if (!IsArrayType(declared) && declared != BinaryType::Object &&
            declared != BinaryType::Class && declared != BinaryType::SystemClass) {
          return wrongRecord("an array record");
        }
        if (!CanNest(depth, start)) return 0;
        target = ReadArray(type, start, depth + 1);
        break;
      default:
        in_.RejectRecord(type, start);
        return 0;
    }
    if (!in_.Ok()) return 0;
    value.kind = ValueKind::Reference;
    // The cast through 32 bits avoids sign extension: id -5 is stored as 0xFFFFFFFB, and
    // ReferenceId turns it back into -5.
    value.data = static_cast<std::uint32_t>(target);
    graph_.values_[slot] = value;
    return 1;
  }

  std::uint32_t RunDoesNotFit(std::size_t start, std::uint32_t run, std::uint32_t slotsLeft) {
    in_.FailAt(start, "a run of " + std::to_string(static_cast<std::int32_t>(run)) +
                          " nulls does not fit the " + std::to_string(slotsLeft) +
                          " elements left");
    return 0;
  }

  // Bounds the recursion through ReadSlot, and with it the call stack. With maxDepth 2, a
  // top-level record at depth 0 may hold a record that holds another; one level more fails.
  bool CanNest(int depth, std::size_t start) {
    if (depth + 1 <= limits_.maxDepth) return true;
    in_.FailAt(start, "records nest deeper than " + std::to_string(limits_.maxDepth));
    return false;
  }

  // Indexes the objects by id, rejects a repeated id, and checks every reference has a target.
  void IndexAndResolve() {
    const auto& objects = graph_.objects_;
    std::int64_t lowest = lowestId_, highest = highestId_;
    auto repeated = [&](const Object& object) {
      in_.FailAt(object.offset, "two objects with id " + std::to_string(object.id));
    };
    // The span is computed in 64 bits, as two 32-bit ids can lie further apart than 32 bits allow.
    // With 100 objects the bound is 1,424: ids 1 to 100 get a table of 100 entries, while ids
    // reaching 10,000 get sorted pairs.
    if (highest - lowest < 4 * static_cast<std::int64_t>(objects.size()) + 1024) {
      graph_.lowestId_ = static_cast<std::int32_t>(lowest);
      graph_.dense_.assign(static_cast<std::size_t>(highest - lowest + 1), Graph::kNoObject);
      for (std::uint32_t i = 0; i < objects.size(); ++i) {
        auto& slot = graph_.dense_[static_cast<std::size_t>(objects[i].id - lowest)];
        if (slot != Graph::kNoObject) return repeated(objects[i]);
        slot = i;
      }
    } else {
      auto& byId = graph_.byId_;
      byId.reserve(objects.size());
      for (std::uint32_t i = 0; i < objects.size(); ++i)
        byId.emplace_back(objects[i].id, i);
      // Pairs sort by id, then index, so equal ids become neighbours and the error names the
      // object read later, as in the table case.
      std::sort(byId.begin(), byId.end());
      for (std::size_t i = 1; i < byId.size(); ++i) {
        if (byId[i].first == byId[i - 1].first) return repeated(objects[byId[i].second]);
      }
    }
    const Object* root = graph_.Find(1);
    if (root == nullptr) {
      in_.FailAt(0, "the root object 1 is missing");
      return;
    }
    // An index, unlike the pointer, does not depend on where the table lives.
    graph_.rootIndex_ = static_cast<std::uint32_t>(root - graph_.objects_.data());
    // Members and elements share this table, so one pass checks both.
    for (const Value& value : graph_.values_) {
      if (value.IsReference() && graph_.Find(value.ReferenceId()) == nullptr) {
        in_.FailAt(value.offset, "reference to object " + std::to_string(value.ReferenceId()) +
                                     ", which is not in the stream");
        return;
      }
    }
  }

  RecordReader in_;
  const ReadLimits& limits_;
  Graph& graph_;
  std::size_t valueBudget_ = 0;
  // Ids span from the root's at least.
  std::int32_t lowestId_ = 1;
  std::int32_t highestId_ = 1;
  // The metadata lookup of one read lives in a buffer of the builder's own, which holds a
  // profile's few classes without touching the heap.
  std::array<std::byte, 1024> scratch_;
  // Declared between scratch_ and metadata_, so the map is destroyed before the memory it uses.
  // Once the buffer is full, further memory comes from the default resource.
  std::pmr::monotonic_buffer_resource arena_{scratch_.data(), scratch_.size()};
  std::pmr::unordered_map<std::int32_t, std::uint32_t> metadata_{&arena_};  // id -> class index
  // Id 0 is never an object's, so it stands for "none yet".
  std::pair<std::int32_t, std::uint32_t> lastMetadata_{0, 0};
};

// The builder fills the local graph by reference and is gone before the graph is returned. Names
// in the graph point into the caller's bytes, not into the builder, so they outlast it.
Result<Graph> ReadNrbf(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
  Graph graph;
  if (auto error = GraphBuilder(bytes, limits, graph).Run()) return *std::move(error);
  return graph;
}

}  // namespace engine::serialization
