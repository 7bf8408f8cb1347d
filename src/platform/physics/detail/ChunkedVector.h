#pragma once
// A growable array in fixed chunks: elements never move, and growth wastes at most one chunk
// (a doubling vector of 40,000 records would carry 25,000 empty ones).
#include <cstddef>
#include <memory>
#include <vector>

namespace Platform::PhysicsDetail {

template <class T, size_t ChunkSize = 1024>
class ChunkedVector {
public:
    T& operator[](size_t i) { return _chunks[i / ChunkSize][i % ChunkSize]; }
    const T& operator[](size_t i) const { return _chunks[i / ChunkSize][i % ChunkSize]; }
    size_t size() const { return _size; }
    size_t capacity() const { return _chunks.size() * ChunkSize; }
    T& emplace_back() {
        if (_size == capacity()) _chunks.push_back(std::make_unique<T[]>(ChunkSize));
        return (*this)[_size++];
    }
    template <class F>
    void ForEach(F&& f) {
        for (size_t i = 0; i < _size; ++i) f((*this)[i]);
    }

private:
    std::vector<std::unique_ptr<T[]>> _chunks;
    size_t _size = 0;
};

}  // namespace Platform::PhysicsDetail
