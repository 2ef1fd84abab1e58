//===- MinimumCut.cpp - Maximum flow and minimum cut ----------------------===//

#include "velmor/Support/MinimumCut.h"
#include "velmor/Support/ErrorHandling.h"

#include <algorithm>

using namespace llvm;

namespace velmor {

static const char *const SolvedTwice = "solve()を２度していませんか？";

unsigned MinimumCut::indexOf(unsigned Id) const {
  auto It = nodeIndex.find(Id);
  if (It == nodeIndex.end())
    VELMOR_INTERNAL_ERROR("Should be registered first.");
  return It->second;
}

void MinimumCut::addNode(unsigned Id) {
  if (nodeKinds.count(Id))
    VELMOR_INTERNAL_ERROR("Do not add node twice");
  if (nodeIndex.try_emplace(Id, nodeIds.size()).second)
    nodeIds.push_back(Id);
}

void MinimumCut::addKindNode(unsigned Id, NodeKind Kind,
                             std::vector<unsigned> &List) {
  addNode(Id);
  nodeKinds[Id] = Kind;
  List.push_back(Id);
}

void MinimumCut::addInnerNode(unsigned Id) {
  addKindNode(Id, Inner, innerNodes);
}

void MinimumCut::addSourceNode(unsigned Id) {
  addKindNode(Id, FedBySource, sourceNodes);
}

void MinimumCut::addSinkNode(unsigned Id) {
  addKindNode(Id, FeedingSink, sinkNodes);
}

void MinimumCut::addEdge(unsigned From, unsigned To, int Capacity) {
  unsigned FromIndex = indexOf(From);
  unsigned ToIndex = indexOf(To);
  edges.push_back({FromIndex, ToIndex, Capacity});
}

void MinimumCut::setCell(unsigned From, unsigned To, int Capacity) {
  capacity[NodePair(From, To)] =
      Capacity == Unbounded ? UnboundedCell : int64_t(Capacity);
}

int64_t MinimumCut::getCell(unsigned From, unsigned To) const {
  auto It = capacity.find(NodePair(From, To));
  return It == capacity.end() ? 0 : It->second;
}

bool MinimumCut::isSuccessor(unsigned From, unsigned To) const {
  return successorSet.count(NodePair(From, To));
}

void MinimumCut::recordPredecessorAndSuccessor(unsigned From, unsigned To) {
  predecessors[To].push_back(From);
  predecessors[From].push_back(To);
  successors[From].push_back(To);
  successors[To].push_back(From);
  successorSet.insert(NodePair(From, To));
  successorSet.insert(NodePair(To, From));
}

void MinimumCut::addEdgesFromSource() {
  source = nodeCount++;
  for (unsigned Id : sourceNodes)
    edges.push_back({source, indexOf(Id), Unbounded});
}

void MinimumCut::addEdgesToSink() {
  sink = nodeCount++;
  for (unsigned Id : sinkNodes)
    edges.push_back({indexOf(Id), sink, Unbounded});
}

void MinimumCut::createCapacityTable() {
  if (capacityTableCreated)
    VELMOR_INTERNAL_ERROR(SolvedTwice);
  capacityTableCreated = true;
  auto HasKind = [&](unsigned Index) {
    return Index < nodeIds.size() && nodeKinds.count(nodeIds[Index]);
  };
  for (const auto &Edge : edges) {
    if ((Edge.first != source && !HasKind(Edge.first)) ||
        (Edge.second != sink && !HasKind(Edge.second)))
      VELMOR_INTERNAL_ERROR("Invalid edge");
    edgeSet.insert(NodePair(Edge.first, Edge.second));
    setUpCapacityTableCell(Edge.first, Edge.second, Edge.third);
  }
}

void MinimumCut::createPredecessorAndSuccessorTable() {
  if (!successors.empty())
    VELMOR_INTERNAL_ERROR(SolvedTwice);
  predecessors.assign(nodeCount, {});
  successors.assign(nodeCount, {});
  for (const auto &Edge : edges)
    recordPredecessorAndSuccessor(Edge.first, Edge.second);
}

void MinimumCut::createPath() {
  if (!path.empty())
    VELMOR_INTERNAL_ERROR(SolvedTwice);
  path.assign(nodeCount, PathRecord());
}

void MinimumCut::createQueue() {
  if (!queue.empty())
    VELMOR_INTERNAL_ERROR(SolvedTwice);
  queue.assign(nodeCount, 0);
}

void MinimumCut::initialize() {
  nodeCount = nodeIds.size();
  addEdgesFromSource();
  addEdgesToSink();
  createCapacityTable();
  createPredecessorAndSuccessorTable();
  createPath();
  createQueue();
}

void MinimumCut::clearPath() {
  std::fill(path.begin(), path.end(), PathRecord());
}

bool MinimumCut::breadthFirstSearch() {
  clearPath();
  unsigned Head = 0, Tail = 0;
  queue[Tail++] = source;
  path[source].visited = true;
  while (Head != Tail) {
    unsigned U = queue[Head++];
    for (unsigned V : successors[U]) {
      int64_t Cell = getCell(U, V);
      if (path[V].visited || Cell <= 0)
        continue;
      path[V].visited = true;
      path[V].predecessor = U;
      path[V].bottleneck = std::min(path[U].bottleneck, Cell);
      if (V == sink)
        return true;
      // Every node enters the queue at most once, so it cannot overflow.
      queue[Tail++] = V;
    }
  }
  return false;
}

int64_t MinimumCut::calculateMaxFlow() {
  int64_t Flow = 0;
  while (breadthFirstSearch()) {
    int64_t Bottleneck = path[sink].bottleneck;
    // A path of unbounded edges only would be found again and again.
    if (Bottleneck == UnboundedCell)
      VELMOR_INTERNAL_ERROR("Unbounded path from the source to the sink");
    Flow += Bottleneck;
    for (unsigned V = sink; V != source; V = path[V].predecessor) {
      unsigned P = path[V].predecessor;
      int64_t &Forward = capacity[NodePair(P, V)];
      if (Forward != UnboundedCell)
        Forward -= Bottleneck;
      int64_t &Backward = capacity[NodePair(V, P)];
      if (Backward != UnboundedCell)
        Backward += Bottleneck;
    }
  }
  return Flow;
}

void MinimumCut::traverseResidualGraph() {
  clearPath();
  unsigned Head = 0, Tail = 0;
  queue[Tail++] = source;
  path[source].visited = true;
  while (Head != Tail) {
    unsigned U = queue[Head++];
    for (unsigned V : successors[U]) {
      if (path[V].visited || getCell(U, V) <= 0)
        continue;
      path[V].visited = true;
      queue[Tail++] = V;
    }
  }
}

bool MinimumCut::hasEdge(unsigned From, unsigned To) const {
  return edgeSet.count(NodePair(From, To));
}

void MinimumCut::recordCut(unsigned U, unsigned V) {
  if (hasEdge(U, V))
    cutEdges.push_back(NodePair(nodeIds[U], nodeIds[V]));
  else
    reverseCutEdges.push_back(NodePair(nodeIds[V], nodeIds[U]));
}

void MinimumCut::findMinimumCuts() {
  traverseResidualGraph();
  for (unsigned U = 0; U != nodeCount; ++U) {
    if (!path[U].visited)
      continue;
    for (unsigned V : successors[U])
      if (!path[V].visited && getCell(U, V) == 0)
        recordCut(U, V);
  }
}

int64_t MinimumCut::solve() {
  initialize();
  int64_t Flow = calculateMaxFlow();
  findMinimumCuts();
  return Flow;
}

void DirectedMinimumCut::setUpCapacityTableCell(unsigned From, unsigned To,
                                                int Capacity) {
  setCell(From, To, Capacity);
}

void DirectedMinimumCut::recordPredecessorAndSuccessor(unsigned From,
                                                       unsigned To) {
  if (isSuccessor(From, To))
    return;
  MinimumCut::recordPredecessorAndSuccessor(From, To);
}

void UndirectedMinimumCut::setUpCapacityTableCell(unsigned From, unsigned To,
                                                  int Capacity) {
  setCell(From, To, Capacity);
  setCell(To, From, Capacity);
}

} // namespace velmor
