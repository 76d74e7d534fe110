#pragma once
// The folded texts of a row's pieces as a compressed trie, for reading
// (reading.cpp): a node holds the bytes its edge stands for (its label), a
// node's children lie side by side, and a child is found by its first byte
// among up to eight held in the node itself, or in a table of 256 for a node
// with more. A node takes half a cache line, its label's first eight bytes
// in it: walking a text costs about one load from memory per label, which
// is what the search spends most of its time waiting for (words as written
// are split at their pieces' endings instead: reading_spans.h).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace lirvano::detail {

// A piece: its form's reader, its table there and its index in the table;
// `bit` stands for the form's table among every form's tables.
struct Terminal {
    std::uint8_t form;
    std::uint8_t table;
    std::uint8_t bit;
    std::int32_t index;
};

using TableSet = std::uint16_t;

// A table among the tables of every form of a row, for ruling out at once a
// node whose pieces cannot come next; from 15 on they share a bit, which
// rules out less.
inline TableSet tableBit(std::size_t table) { return static_cast<TableSet>(1u << std::min<std::size_t>(table, 15)); }

class Trie {
public:
    static constexpr std::uint32_t Root = 0;
    static constexpr std::uint32_t None = 0xFFFFFFFF;
    // The texts a trie is walked on must have this many readable bytes after
    // their end (their values do not matter).
    static constexpr std::size_t TextPadding = 8;

    Trie() : building_{BuildNode{None, None, 0}} {}

    void add(std::string_view text, Terminal terminal) {
        std::uint32_t node = 0;
        for (const char ch : text) {
            const unsigned char c = static_cast<unsigned char>(ch);
            std::uint32_t child = building_[node].firstChild;
            while (child != None && building_[child].byte != c) child = building_[child].nextSibling;
            if (child == None) {
                child = static_cast<std::uint32_t>(building_.size());
                building_.push_back(BuildNode{None, building_[node].firstChild, c});
                building_[node].firstChild = child;
            }
            node = child;
        }
        pending_.push_back({node, terminal});
    }

    // Makes the trie for reading from the texts added.
    void seal() {
        std::sort(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
            if (a.node != b.node) return a.node < b.node;
            if (a.t.form != b.t.form) return a.t.form < b.t.form;
            return a.t.table != b.t.table ? a.t.table < b.t.table : a.t.index < b.t.index;
        });
        pendingFirst_.assign(building_.size() + 1, 0);
        for (const Pending& p : pending_) ++pendingFirst_[p.node + 1];
        for (std::size_t i = 1; i < pendingFirst_.size(); ++i) pendingFirst_[i] += pendingFirst_[i - 1];
        if (!pending_.empty()) {
            nodes_.push_back(Node{});
            fill(0, 0, false);
            emitChildren(0, 0);
        }
        labels_.append(TextPadding, '\0');
        building_ = {};
        pending_ = {};
        pendingFirst_ = {};
    }

    // The node reached from `node` by the text at `text` (with `room` bytes
    // left, and TextPadding more readable after them), whose first byte must
    // be that of one of its children; None when there is none. On return,
    // `used` is how many bytes the child's label took.
    std::uint32_t child(std::uint32_t node, const char* text, std::size_t room, std::size_t& used) const {
        const Node& n = nodes_[node];
        const unsigned char c = static_cast<unsigned char>(*text);
        std::uint32_t next;
        if (n.edgeCount <= SparseEdges) {
            // The first bytes of its children, eight in a word: which one is c
            // (a folded byte is never 0, the filling of unused places).
            const std::uint64_t x = n.edges ^ (0x0101010101010101ull * c);
            const std::uint64_t zero = (x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull;
            if (zero == 0) return None;
            next = n.firstChild + static_cast<std::uint32_t>(__builtin_ctzll(zero) / 8);
        } else {
            next = dense_[n.edges * 256 + c];
            if (next == None) return None;
        }
        const Node& m = nodes_[next];
        const std::size_t size = m.labelSize;
        if (size > room) return None;
        std::uint64_t head;
        std::memcpy(&head, text, 8);
        if (size < 8) {
            if (((head ^ m.head) & (~std::uint64_t{0} >> (64 - 8 * size))) != 0) return None;
        } else if (head != m.head || !sameBytes(labels_.data() + m.label + 8, text + 8, size - 8)) {
            return None;
        }
        used = size;
        return next;
    }
    bool empty() const { return nodes_.empty(); }
    // The tables of the pieces that end at a node (tableBit of each).
    TableSet tablesAt(std::uint32_t node) const { return nodes_[node].tables; }
    // The tables of the pieces that end at a node or anywhere under it.
    TableSet tablesUnder(std::uint32_t node) const { return nodes_[node].under; }
    const Terminal* terminals(std::uint32_t node, const Terminal*& end) const {
        const Terminal* first = terminals_.data() + terminalsAt_[node];
        end = terminals_.data() + terminalsAt_[node + 1];
        return first;
    }

private:
    // Whether a and b begin with the same `size` bytes, eight at a time; both
    // have TextPadding readable bytes after them.
    static bool sameBytes(const char* a, const char* b, std::size_t size) {
        std::uint64_t x, y;
        std::size_t k = 0;
        for (; k + 8 <= size; k += 8) {
            std::memcpy(&x, a + k, 8);
            std::memcpy(&y, b + k, 8);
            if (x != y) return false;
        }
        const std::size_t rest = size - k;
        if (rest == 0) return true;
        std::memcpy(&x, a + k, 8);
        std::memcpy(&y, b + k, 8);
        return ((x ^ y) & (~std::uint64_t{0} >> (64 - 8 * rest))) == 0;
    }

    struct BuildNode {
        std::uint32_t firstChild;
        std::uint32_t nextSibling;
        unsigned char byte;
    };
    struct Pending {
        std::uint32_t node;
        Terminal t;
    };
    struct Node {
        std::uint64_t edges = 0;  // up to SparseEdges children: their first bytes; more: the block in dense_
        std::uint64_t head = 0;   // the first eight bytes of its label (0 after its end)
        std::uint32_t firstChild = 0;
        std::uint32_t label = 0;  // its bytes in labels_
        TableSet tables = 0;      // of its terminals
        TableSet under = 0;       // of its terminals and its children's
        std::uint8_t labelSize = 0;
        std::uint8_t edgeCount = 0;  // MaxEdges: more than that
    };
    static_assert(sizeof(Node) == 32, "two nodes a cache line");
    static constexpr std::uint8_t SparseEdges = 8;
    static constexpr std::uint8_t MaxEdges = 255;
    static constexpr std::size_t MaxLabel = 255;

    // The node `index` as the building node b (its label starts with b's
    // byte, but for the root's): the label, following single children without
    // terminals, and the terminals; returns the building node it ends at.
    std::uint32_t fill(std::uint32_t index, std::uint32_t b, bool labelled) {
        Node& node = nodes_[index];
        node.label = static_cast<std::uint32_t>(labels_.size());
        if (labelled) {
            labels_ += static_cast<char>(building_[b].byte);
            while (pendingFirst_[b] == pendingFirst_[b + 1] && building_[b].firstChild != None &&
                   building_[building_[b].firstChild].nextSibling == None && labels_.size() - node.label < MaxLabel) {
                b = building_[b].firstChild;
                labels_ += static_cast<char>(building_[b].byte);
            }
        }
        node.labelSize = static_cast<std::uint8_t>(labels_.size() - node.label);
        std::memcpy(&node.head, labels_.data() + node.label, std::min<std::size_t>(node.labelSize, 8));
        terminalsAt_.resize(index + 2, 0);
        terminalsAt_[index] = static_cast<std::uint32_t>(terminals_.size());
        for (std::uint32_t p = pendingFirst_[b]; p < pendingFirst_[b + 1]; ++p) {
            const Terminal& t = pending_[p].t;
            if (p != pendingFirst_[b] && terminals_.back().form == t.form && terminals_.back().table == t.table &&
                terminals_.back().index == t.index)
                continue;
            terminals_.push_back(t);
            node.tables |= tableBit(t.bit);
        }
        terminalsAt_[index + 1] = static_cast<std::uint32_t>(terminals_.size());
        node.under = node.tables;
        return b;
    }

    // The children of node `index` (building node b), side by side, and
    // everything under them, depth first.
    void emitChildren(std::uint32_t index, std::uint32_t b) {
        std::vector<std::uint32_t> children;
        for (std::uint32_t c = building_[b].firstChild; c != None; c = building_[c].nextSibling) children.push_back(c);
        if (children.empty()) return;
        std::sort(children.begin(), children.end(),
                  [&](std::uint32_t x, std::uint32_t y) { return building_[x].byte < building_[y].byte; });
        const std::uint32_t first = static_cast<std::uint32_t>(nodes_.size());
        nodes_.resize(nodes_.size() + children.size());
        nodes_[index].firstChild = first;
        nodes_[index].edgeCount = static_cast<std::uint8_t>(std::min<std::size_t>(children.size(), MaxEdges));
        std::uint64_t edges = 0;
        std::size_t block = 0;
        if (children.size() > SparseEdges) {
            block = dense_.size() / 256;
            dense_.resize(dense_.size() + 256, None);
            edges = block;
        }
        std::vector<std::uint32_t> ends(children.size());
        for (std::size_t g = 0; g < children.size(); ++g) {
            const unsigned char byte = building_[children[g]].byte;
            if (children.size() > SparseEdges)
                dense_[block * 256 + byte] = first + static_cast<std::uint32_t>(g);
            else
                edges |= static_cast<std::uint64_t>(byte) << (8 * g);
            ends[g] = fill(first + static_cast<std::uint32_t>(g), children[g], true);
        }
        nodes_[index].edges = edges;
        for (std::size_t g = 0; g < children.size(); ++g) {
            emitChildren(first + static_cast<std::uint32_t>(g), ends[g]);
            nodes_[index].under |= nodes_[first + g].under;
        }
    }

    std::vector<BuildNode> building_;  // while building: node 0 is the root
    std::vector<Pending> pending_;
    std::vector<std::uint32_t> pendingFirst_;
    std::vector<Node> nodes_;
    std::string labels_;
    std::vector<std::uint32_t> dense_;
    std::vector<Terminal> terminals_;
    std::vector<std::uint32_t> terminalsAt_;  // node i's terminals: [terminalsAt_[i], terminalsAt_[i + 1])
};

}  // namespace lirvano::detail
