#include "tests/engine/services/simulated_disk.h"

#include <algorithm>

namespace testing_disk {

using engine::services::IoStatus;

// Sets up a file that is durable from the start, without counting as an operation. A path that
// already exists is pointed at a new inode.
void SimulatedDisk::Put(const std::string& path, Bytes bytes) {
  inodes_.push_back({std::move(bytes), {}});
  durableNames_[path] = static_cast<int>(inodes_.size() - 1);
}

bool SimulatedDisk::Begin(IoStatus& status) {
  // Counted even when the operation then fails, so the numbers run on from 0 without gaps.
  int index = operations_++;
  // A crash is permanent: with crashAt_ at 2, operations 0 and 1 work and all later ones fail. A
  // failure, below, hits a single operation. A negative crashAt_ means no crash.
  if (crashAt_ >= 0 && index >= crashAt_) {
    status = {"power lost"};
    return false;
  }
  if (index == failAt_) {
    status = {failMessage_};
    return false;
  }
  return true;
}

void SimulatedDisk::Apply(Bytes& content, const DataOp& op, Fate fate) {
  if (fate == Fate::Lost) return;
  // A truncation is either lost or done in full; it has no garbled or torn form.
  if (op.truncate) {
    content.clear();
    return;
  }
  Bytes bytes = op.bytes;
  if (fate == Fate::Garbled) {
    for (auto& b : bytes)
      b = static_cast<std::uint8_t>(b ^ 0x5A);
  } else if (fate == Fate::Torn) {
    // Only the first half arrives: of 900 bytes, 450.
    bytes.resize(bytes.size() / 2);
  }
  // A write may lengthen the content but never shortens it. If an earlier write was lost, the gap
  // before this offset is filled with zeros.
  if (content.size() < op.offset + bytes.size()) content.resize(op.offset + bytes.size());
  std::copy(bytes.begin(), bytes.end(), content.begin() + static_cast<std::ptrdiff_t>(op.offset));
}

void SimulatedDisk::ApplyFolder(std::map<std::string, int>& names, const FolderOp& op) {
  switch (op.kind) {
    case FolderOp::Kind::Link:
      names[op.name] = op.inode;
      break;
    case FolderOp::Kind::Rename: {
      auto it = names.find(op.name);
      if (it == names.end()) break;
      // Saved before the erase, which invalidates the iterator. Whatever the target name pointed
      // at is replaced.
      int inode = it->second;
      names.erase(it);
      names[op.target] = inode;
      break;
    }
    case FolderOp::Kind::Unlink:
      names.erase(op.name);
      break;
  }
}

// Replays the pending name changes, in order, on a copy of the durable names, so looking does not
// make anything durable.
std::map<std::string, int> SimulatedDisk::VisibleNames() const {
  auto names = durableNames_;
  for (const FolderOp& op : pendingFolder_)
    ApplyFolder(names, op);
  return names;
}

DiskState SimulatedDisk::Visible() const {
  DiskState state;
  for (const auto& [name, inode] : VisibleNames()) {
    Bytes content = inodes_[static_cast<std::size_t>(inode)].durable;
    for (const DataOp& op : inodes_[static_cast<std::size_t>(inode)].pending) {
      Apply(content, op, Fate::Done);
    }
    state[name] = std::move(content);
  }
  return state;
}

// Combines each choice of fates for the pending data with each number of folder operations that
// got through. One pending truncation, one pending write and one pending link give 2 * 4 * 2 = 16
// states. Equal states are not merged.
std::vector<DiskState> SimulatedDisk::AfterPowerLoss() const {
  // Every pending data operation meets one of its possible fates, independently.
  std::vector<std::pair<std::size_t, std::size_t>> ops;  // inode, index
  for (std::size_t i = 0; i < inodes_.size(); ++i) {
    for (std::size_t k = 0; k < inodes_[i].pending.size(); ++k)
      ops.emplace_back(i, k);
  }
  std::vector<DiskState> states;
  std::vector<int> fates(ops.size(), 0);
  // A truncation has two possible fates, a write four. The numbers are cast to Fate below, so they
  // depend on the order of that enum.
  auto fateCount = [&](std::size_t n) {
    return inodes_[ops[n].first].pending[ops[n].second].truncate ? 2 : 4;
  };
  for (;;) {
    std::vector<Bytes> contents;
    for (const Inode& inode : inodes_)
      contents.push_back(inode.durable);
    for (std::size_t n = 0; n < ops.size(); ++n) {
      Apply(contents[ops[n].first], inodes_[ops[n].first].pending[ops[n].second],
            static_cast<Fate>(fates[n]));
    }
    // Folder operations reach the disk in order: a later one is never stored without those before
    // it. Data has no such tie to names, so a rename may survive while the content it exposes was
    // lost.
    for (std::size_t reached = 0; reached <= pendingFolder_.size(); ++reached) {
      auto names = durableNames_;
      for (std::size_t f = 0; f < reached; ++f)
        ApplyFolder(names, pendingFolder_[f]);
      DiskState state;
      for (const auto& [name, inode] : names)
        state[name] = contents[static_cast<std::size_t>(inode)];
      states.push_back(std::move(state));
    }
    // Counts up like an odometer, one digit per operation: a digit that reaches its limit returns
    // to 0 and carries on to the next. A carry out of the last digit ends the loop; with nothing
    // pending that happens after the first round.
    std::size_t n = 0;
    while (n < ops.size() && ++fates[n] == fateCount(n))
      fates[n++] = 0;
    if (n == ops.size()) break;
  }
  return states;
}

bool SimulatedDisk::Exists(const std::filesystem::path& path) {
  return VisibleNames().count(path.string()) != 0;
}

engine::services::ReadStatus SimulatedDisk::ReadFile(const std::filesystem::path& path,
                                                     std::size_t maxBytes, Bytes& out) {
  using engine::services::ReadOutcome;
  DiskState visible = Visible();
  auto it = visible.find(path.string());
  if (it == visible.end()) return {ReadOutcome::Missing, "no file at " + path.string()};
  if (it->second.size() > maxBytes) return {ReadOutcome::TooLarge, path.string() + " is too large"};
  out = it->second;
  return {};
}

// Creates nothing, as folders are not modelled; it only takes its place among the operations that
// can fail.
IoStatus SimulatedDisk::CreateDirectories(const std::filesystem::path&) {
  IoStatus status;
  Begin(status);
  return status;
}

IoStatus SimulatedDisk::OpenForWrite(const std::filesystem::path& path, Handle& handle) {
  IoStatus status;
  if (!Begin(status)) return status;
  auto names = VisibleNames();
  auto it = names.find(path.string());
  int inode = 0;
  if (it != names.end()) {
    inode = it->second;
    // An existing file is emptied as soon as it is opened, but only as a pending step: after a
    // power loss the old content may still be there.
    inodes_[static_cast<std::size_t>(inode)].pending.push_back({true, 0, {}});
  } else {
    inodes_.push_back({});
    inode = static_cast<int>(inodes_.size() - 1);
    // The new name is pending too, so the file can vanish in a crash until SyncDirectory runs,
    // even if its content was synced.
    pendingFolder_.push_back({FolderOp::Kind::Link, path.string(), {}, inode});
  }
  handle = nextHandle_++;
  open_[handle] = {inode, 0};
  return status;
}

IoStatus SimulatedDisk::Write(Handle handle, std::span<const std::uint8_t> bytes) {
  IoStatus status;
  if (!Begin(status)) return status;
  auto& [inode, position] = open_.at(handle);
  // Queued at the handle's position, which then moves on, so successive writes follow one another.
  // Nothing is durable before Sync.
  inodes_[static_cast<std::size_t>(inode)].pending.push_back(
      {false, position, Bytes(bytes.begin(), bytes.end())});
  position += bytes.size();
  return status;
}

IoStatus SimulatedDisk::Sync(Handle handle) {
  IoStatus status;
  if (!Begin(status)) return status;
  Inode& inode = inodes_[static_cast<std::size_t>(open_.at(handle).first)];
  // Applied in the order of writing, so a truncation takes effect before the writes that followed
  // it. Names stay as they were.
  for (const DataOp& op : inode.pending)
    Apply(inode.durable, op, Fate::Done);
  inode.pending.clear();
  return status;
}

IoStatus SimulatedDisk::Close(Handle handle) {
  IoStatus status;
  // The handle is given up even if this operation is made to fail. Closing does not flush: pending
  // writes stay pending.
  Begin(status);
  open_.erase(handle);
  return status;
}

IoStatus SimulatedDisk::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  IoStatus status;
  if (!Begin(status)) return status;
  // Takes effect at once in the visible names, but is durable only after SyncDirectory. The inode
  // is looked up when the operation is applied, hence the -1.
  pendingFolder_.push_back({FolderOp::Kind::Rename, from.string(), to.string(), -1});
  return status;
}

IoStatus SimulatedDisk::SyncDirectory(const std::filesystem::path&) {
  IoStatus status;
  if (!Begin(status)) return status;
  // The path is not looked at: pending changes in all folders become durable together.
  for (const FolderOp& op : pendingFolder_)
    ApplyFolder(durableNames_, op);
  pendingFolder_.clear();
  return status;
}

IoStatus SimulatedDisk::Remove(const std::filesystem::path& path) {
  IoStatus status;
  if (!Begin(status)) return status;
  pendingFolder_.push_back({FolderOp::Kind::Unlink, path.string(), {}, -1});
  return status;
}

}  // namespace testing_disk
