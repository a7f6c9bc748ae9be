#include "platform/net/datagram_queue.h"

#include <utility>

namespace wickora {
namespace {

// What a datagram costs beyond its bytes, roughly the system's own bookkeeping, so that many empty datagrams weigh as
// much as they take to keep.
constexpr std::size_t kChargePerDatagram = 256;

}  // namespace

std::size_t DatagramQueue::Charge(const Datagram& datagram) { return datagram.payload.size() + kChargePerDatagram; }

void DatagramQueue::SetPeer(const std::string& address) {
  if (address == peer_) return;
  LetPeerJoinOthers();
  peer_ = address;
  TakePeerFromOthers();
}

void DatagramQueue::Push(Datagram datagram) {
  Waiting waiting{arrivals_++, std::move(datagram)};
  if (!peer_.empty() && waiting.datagram.sender == peer_) {
    if (peer_waiting_.size() == kLength) peer_waiting_.pop_front();
    peer_waiting_.push_back(std::move(waiting));
    return;
  }
  auto sender = others_.try_emplace(waiting.datagram.sender).first;
  if (sender->second.waiting.size() == kLength) RemoveOldest(sender);
  Append(sender, std::move(waiting));
  KeepToBudget();
}

std::optional<Datagram> DatagramQueue::Pop() {
  if (!peer_waiting_.empty() || by_age_.empty()) return PopPeers();
  return RemoveOldest(by_age_.begin()->second).datagram;
}

std::optional<Datagram> DatagramQueue::PopPeers() {
  if (peer_waiting_.empty()) return std::nullopt;
  Datagram datagram = std::move(peer_waiting_.front().datagram);
  peer_waiting_.pop_front();
  return datagram;
}

void DatagramQueue::Append(Senders::iterator sender, Waiting waiting) {
  if (!sender->second.waiting.empty()) Unindex(sender);
  others_count_ += 1;
  others_bytes_ += Charge(waiting.datagram);
  sender->second.bytes += Charge(waiting.datagram);
  sender->second.waiting.push_back(std::move(waiting));
  Index(sender);
}

// A sender with nothing left waiting is forgotten, so that strangers who come and go leave nothing behind.
DatagramQueue::Waiting DatagramQueue::RemoveOldest(Senders::iterator sender) {
  Unindex(sender);
  Waiting oldest = std::move(sender->second.waiting.front());
  sender->second.waiting.pop_front();
  others_count_ -= 1;
  others_bytes_ -= Charge(oldest.datagram);
  sender->second.bytes -= Charge(oldest.datagram);
  if (sender->second.waiting.empty()) {
    others_.erase(sender);
  } else {
    Index(sender);
  }
  return oldest;
}

void DatagramQueue::Index(Senders::iterator sender) {
  const std::uint64_t oldest = sender->second.waiting.front().arrival;
  by_loudness_.emplace(Loudness{sender->second.bytes, oldest}, sender);
  by_age_.emplace(oldest, sender);
}

void DatagramQueue::Unindex(Senders::iterator sender) {
  const std::uint64_t oldest = sender->second.waiting.front().arrival;
  by_loudness_.erase(Loudness{sender->second.bytes, oldest});
  by_age_.erase(oldest);
}

void DatagramQueue::KeepToBudget() {
  while (others_count_ > kOthersLength || others_bytes_ > kOthersBytes) {
    RemoveOldest(std::prev(by_loudness_.end())->second);
  }
}

// A peer given up a moment ago leaves its datagrams to the others, so more than one may have to go.
void DatagramQueue::LetPeerJoinOthers() {
  if (peer_waiting_.empty()) return;
  const auto sender = others_.try_emplace(peer_).first;
  for (Waiting& waiting : peer_waiting_) Append(sender, std::move(waiting));
  peer_waiting_.clear();
  KeepToBudget();
}

void DatagramQueue::TakePeerFromOthers() {
  const auto sender = others_.find(peer_);
  if (peer_.empty() || sender == others_.end()) return;
  // The last removal forgets the sender.
  for (std::size_t left = sender->second.waiting.size(); left > 0; --left)
    peer_waiting_.push_back(RemoveOldest(sender));
}

}  // namespace wickora
