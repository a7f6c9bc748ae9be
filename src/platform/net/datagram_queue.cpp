#include "platform/net/datagram_queue.h"

#include <algorithm>
#include <utility>

namespace wickora {

void DatagramQueue::Push(Datagram datagram) {
  if (FromPeer(datagram)) {
    if (Waiting(peer_) == kLength) DropOldestOf(peer_);
  } else {
    // A peer given up a moment ago leaves its datagrams to the others, so more than one may have to go.
    while (waiting_.size() - Waiting(peer_) >= kLength) DropOldestOf(Loudest());
  }
  ++waiting_by_sender_[datagram.sender];
  waiting_.push_back(std::move(datagram));
}

std::optional<Datagram> DatagramQueue::Pop() {
  auto next = waiting_.begin();
  if (Waiting(peer_) > 0)
    next = std::ranges::find_if(waiting_, [this](const Datagram& datagram) { return FromPeer(datagram); });
  if (next == waiting_.end()) return std::nullopt;
  return Remove(next);
}

std::size_t DatagramQueue::Waiting(const std::string& sender) const {
  const auto found = waiting_by_sender_.find(sender);
  return found == waiting_by_sender_.end() ? 0 : found->second;
}

void DatagramQueue::DropOldestOf(const std::string& sender) {
  Remove(std::ranges::find(waiting_, sender, &Datagram::sender));
}

Datagram DatagramQueue::Remove(std::deque<Datagram>::iterator at) {
  Datagram datagram = std::move(*at);
  waiting_.erase(at);
  const auto count = waiting_by_sender_.find(datagram.sender);
  if (--count->second == 0) waiting_by_sender_.erase(count);
  return datagram;
}

std::string DatagramQueue::Loudest() const {
  std::string loudest;
  std::size_t most = 0;
  for (const auto& [sender, count] : waiting_by_sender_) {
    if (sender != peer_ && count > most) {
      loudest = sender;
      most = count;
    }
  }
  return loudest;
}

}  // namespace wickora
