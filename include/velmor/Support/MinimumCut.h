//===- MinimumCut.h - Maximum flow and minimum cut -------------*- C++ -*-===//
//
// Maximum flow and minimum cut on a small graph whose nodes the caller names
// by its own identifiers. Nodes are inner nodes, nodes fed by the source or
// nodes feeding the sink; the solver adds the source and the sink, joins them
// to those nodes with unbounded edges, finds the maximum flow by
// breadth-first augmenting paths and reports the cut edges in the caller's
// identifiers. DirectedMinimumCut treats an edge as one-way,
// UndirectedMinimumCut as usable both ways with the same capacity.
//
// Residual capacities are kept per edge in 64 bits: memory grows with the
// number of edges, not with the square of the number of nodes, and neither
// the flow nor a residual capacity can overflow.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_SUPPORT_MINIMUMCUT_H
#define VELMOR_SUPPORT_MINIMUMCUT_H

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/DenseSet.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace velmor {

template <typename T1, typename T2, typename T3> struct triplet {
  T1 first;
  T2 second;
  T3 third;
};

class MinimumCut {
public:
  /// The capacity that marks an unbounded edge.
  static constexpr int Unbounded = 2147483647;

  using NodePair = std::pair<unsigned, unsigned>;

  MinimumCut() = default;
  MinimumCut(const MinimumCut &) = delete;
  MinimumCut &operator=(const MinimumCut &) = delete;
  virtual ~MinimumCut() = default;

  /// Gives \p Id an index; it must not have a kind yet.
  void addNode(unsigned Id);
  /// Adds \p Id as a node joined to neither terminal.
  void addInnerNode(unsigned Id);
  /// Adds \p Id as a node that the source feeds.
  void addSourceNode(unsigned Id);
  /// Adds \p Id as a node that feeds the sink.
  void addSinkNode(unsigned Id);
  /// Adds an edge between two added nodes. A later edge between the same
  /// nodes replaces the capacity of an earlier one.
  void addEdge(unsigned From, unsigned To, int Capacity);

  /// Computes the maximum flow and the cut edges; once per object. A path
  /// from the source to the sink made of unbounded edges only is an internal
  /// error.
  int64_t solve();
  /// The preparation steps of solve() on their own.
  void initialize();

  /// Cut edges leading from the source side to the sink side, as added.
  const std::vector<NodePair> &getCutEdges() const { return cutEdges; }
  /// Added edges leading from the sink side to the source side, as added.
  const std::vector<NodePair> &getReverseCutEdges() const {
    return reverseCutEdges;
  }

  const std::vector<unsigned> &getInnerNodes() const { return innerNodes; }
  const std::vector<unsigned> &getSourceNodes() const { return sourceNodes; }
  const std::vector<unsigned> &getSinkNodes() const { return sinkNodes; }

protected:
  /// Residual capacity marking an unbounded cell; augmentation never changes
  /// it and no sum of finite capacities reaches it.
  static constexpr int64_t UnboundedCell = INT64_MAX;

  virtual void setUpCapacityTableCell(unsigned From, unsigned To,
                                      int Capacity) = 0;
  virtual void recordPredecessorAndSuccessor(unsigned From, unsigned To);

  void setCell(unsigned From, unsigned To, int Capacity);
  int64_t getCell(unsigned From, unsigned To) const;
  bool isSuccessor(unsigned From, unsigned To) const;

  void addEdgesFromSource();
  void addEdgesToSink();
  void createCapacityTable();
  void createPredecessorAndSuccessorTable();
  void createPath();
  void createQueue();
  bool breadthFirstSearch();
  int64_t calculateMaxFlow();
  void clearPath();
  void traverseResidualGraph();
  void findMinimumCuts();
  void recordCut(unsigned U, unsigned V);
  bool hasEdge(unsigned From, unsigned To) const;

  struct PathRecord {
    bool visited = false;
    unsigned predecessor = 0;
    int64_t bottleneck = UnboundedCell;
  };

  enum NodeKind { Inner, FedBySource, FeedingSink };

  llvm::DenseMap<unsigned, unsigned> nodeIndex;
  llvm::DenseMap<unsigned, NodeKind> nodeKinds;
  std::vector<unsigned> nodeIds;
  std::vector<triplet<unsigned, unsigned, int>> edges;
  std::vector<unsigned> innerNodes;
  std::vector<unsigned> sourceNodes;
  std::vector<unsigned> sinkNodes;
  std::vector<NodePair> cutEdges;
  std::vector<NodePair> reverseCutEdges;
  unsigned nodeCount = 0;
  unsigned source = 0;
  unsigned sink = 0;
  bool capacityTableCreated = false;
  std::vector<std::vector<unsigned>> predecessors;
  std::vector<std::vector<unsigned>> successors;
  /// Residual capacities of the cells that edges touch; absent cells are 0.
  llvm::DenseMap<NodePair, int64_t> capacity;
  /// The (from, to) index pairs of the edge list.
  llvm::DenseSet<NodePair> edgeSet;
  /// The (u, v) pairs with v in the successor list of u.
  llvm::DenseSet<NodePair> successorSet;
  std::vector<PathRecord> path;
  std::vector<unsigned> queue;

private:
  void addKindNode(unsigned Id, NodeKind Kind, std::vector<unsigned> &List);
  unsigned indexOf(unsigned Id) const;
};

class DirectedMinimumCut : public MinimumCut {
protected:
  void setUpCapacityTableCell(unsigned From, unsigned To,
                              int Capacity) override;
  void recordPredecessorAndSuccessor(unsigned From, unsigned To) override;
};

class UndirectedMinimumCut : public MinimumCut {
protected:
  void setUpCapacityTableCell(unsigned From, unsigned To,
                              int Capacity) override;
};

} // namespace velmor

#endif // VELMOR_SUPPORT_MINIMUMCUT_H
