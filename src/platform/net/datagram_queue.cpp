/*
 * Keeps waiting datagrams in one of two places: a single queue for a known peer, or one queue per
 * sender under a shared budget. Two maps find the loudest and the oldest sender by keys made from
 * each queue's length and front, so Append and RemoveOldest unindex a sender before changing its
 * queue and index it afterwards. SetPeer moves datagrams between the two places. Nothing here
 * locks, so callers must take turns.
 */
#include "platform/net/datagram_queue.h"

#include <utility>

namespace wickora {
namespace {

// What a datagram costs beyond its bytes, roughly the system's own bookkeeping, so that many empty datagrams weigh as
// much as they take to keep.
constexpr std::size_t kChargePerDatagram = 256;

}  // namespace

// With 1024 datagrams waiting, the 4 MiB limit is the tighter one once payloads average more than
// 4096 - 256 = 3840 bytes.
std::size_t DatagramQueue::Charge(const Datagram& datagram) { return datagram.payload.size() + kChargePerDatagram; }

void DatagramQueue::SetPeer(const std::string& address) {
  if (address == peer_) return;
  // Must run before peer_ changes, since it files the old peer's datagrams under that name.
  LetPeerJoinEveryone();
  peer_ = address;
  KeepOnlyPeer();
}

void DatagramQueue::Push(Datagram datagram) {
  Waiting waiting{arrivals_++, std::move(datagram)};
  if (!peer_.empty()) {
    if (waiting.datagram.sender != peer_) return;
    peer_waiting_.push_back(std::move(waiting));
    TrimPeer();
    return;
  }
  auto sender = senders_.try_emplace(waiting.datagram.sender).first;
  // This leaves kLength - 1 waiting, so the sender is not erased and the iterator stays valid for
  // Append.
  if (sender->second.waiting.size() == kLength) RemoveOldest(sender);
  Append(sender, std::move(waiting));
  KeepToBudget();
}

std::optional<Datagram> DatagramQueue::Pop() {
  if (!peer_waiting_.empty()) {
    Datagram datagram = std::move(peer_waiting_.front().datagram);
    peer_waiting_.pop_front();
    return datagram;
  }
  if (by_age_.empty()) return std::nullopt;
  return RemoveOldest(by_age_.begin()->second).datagram;
}

void DatagramQueue::Append(Senders::iterator sender, Waiting waiting) {
  // A sender just made by try_emplace has no index entries yet, and no front to read a key from.
  if (!sender->second.waiting.empty()) Unindex(sender);
  shared_count_ += 1;
  shared_bytes_ += Charge(waiting.datagram);
  sender->second.waiting.push_back(std::move(waiting));
  Index(sender);
}

// A sender with nothing left waiting is forgotten, so that strangers who come and go leave nothing behind.
DatagramQueue::Waiting DatagramQueue::RemoveOldest(Senders::iterator sender) {
  Unindex(sender);
  Waiting oldest = std::move(sender->second.waiting.front());
  sender->second.waiting.pop_front();
  shared_count_ -= 1;
  shared_bytes_ -= Charge(oldest.datagram);
  if (sender->second.waiting.empty()) {
    senders_.erase(sender);
  } else {
    Index(sender);
  }
  return oldest;
}

void DatagramQueue::Index(Senders::iterator sender) {
  const std::uint64_t oldest = sender->second.waiting.front().arrival;
  by_loudness_.emplace(Loudness{sender->second.waiting.size(), oldest}, sender);
  by_age_.emplace(oldest, sender);
}

void DatagramQueue::Unindex(Senders::iterator sender) {
  const std::uint64_t oldest = sender->second.waiting.front().arrival;
  by_loudness_.erase(Loudness{sender->second.waiting.size(), oldest});
  by_age_.erase(oldest);
}

void DatagramQueue::KeepToBudget() {
  while (shared_count_ > kSharedLength || shared_bytes_ > kSharedBytes) {
    // The last key is the loudest. If 1024 senders have one datagram each, a newcomer's makes
    // 1025, and its own goes, as the latest arrival among equals.
    RemoveOldest(std::prev(by_loudness_.end())->second);
  }
}

// A peer given up a moment ago leaves its datagrams to everyone's budget.
void DatagramQueue::LetPeerJoinEveryone() {
  if (peer_waiting_.empty()) return;
  const auto sender = senders_.try_emplace(peer_).first;
  for (Waiting& waiting : peer_waiting_) Append(sender, std::move(waiting));
  peer_waiting_.clear();
  KeepToBudget();
}

void DatagramQueue::KeepOnlyPeer() {
  if (peer_.empty()) return;
  if (const auto sender = senders_.find(peer_); sender != senders_.end()) {
    for (Waiting& waiting : sender->second.waiting) peer_waiting_.push_back(std::move(waiting));
  }
  senders_.clear();
  by_loudness_.clear();
  by_age_.clear();
  // The peer's datagrams are bounded by TrimPeer alone, so they leave the shared totals too.
  shared_count_ = shared_bytes_ = 0;
  TrimPeer();
}

void DatagramQueue::TrimPeer() {
  for (; peer_waiting_.size() > peer_backlog_; ++peer_dropped_) peer_waiting_.pop_front();
}

}  // namespace wickora
