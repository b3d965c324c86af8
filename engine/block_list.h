#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace corvala {

// A list whose items stand in blocks that never move, so a long list is never copied, as a growing
// array copies every item at each doubling, and an item stays where it is until the list is cleared.
// An empty list has no block yet; a cleared one keeps its first block for the items to come.
template <typename T, std::size_t kBlockSize>
class BlockList {
public:
    BlockList() = default;
    // A list moved from is left empty, without blocks.
    BlockList(BlockList&& other) noexcept { swap(other); }
    BlockList& operator=(BlockList&& other) noexcept {
        BlockList(std::move(other)).swap(*this);
        return *this;
    }

    // The next item, for the caller to write every field of: it holds what an earlier item there held.
    T& Append() {
        if (next_ == limit_) {
            StartBlock(blocks_.emplace_back(std::make_unique<Block>()));
        }
        ++size_;
        return *next_++;
    }
    void push_back(const T& item) { Append() = item; }

    const T& operator[](std::size_t k) const { return (*blocks_[k / kBlockSize])[k % kBlockSize]; }
    const T& back() const { return (*this)[size_ - 1]; }
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }

    void clear() {
        blocks_.resize(std::min<std::size_t>(blocks_.size(), 1));
        size_ = 0;
        if (!blocks_.empty()) {
            StartBlock(blocks_.front());
        }
    }
    void swap(BlockList& other) noexcept {
        blocks_.swap(other.blocks_);
        std::swap(size_, other.size_);
        std::swap(next_, other.next_);
        std::swap(limit_, other.limit_);
    }

private:
    using Block = std::array<T, kBlockSize>;

    void StartBlock(const std::unique_ptr<Block>& block) {
        next_ = block->data();
        limit_ = next_ + kBlockSize;
    }

    std::vector<std::unique_ptr<Block>> blocks_;
    std::size_t size_ = 0;
    // The free items of the last block in use.
    T* next_ = nullptr;
    T* limit_ = nullptr;
};

}  // namespace corvala
