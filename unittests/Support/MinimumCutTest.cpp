//===- MinimumCutTest.cpp - Maximum flow and minimum cut ------------------===//

#include "velmor/Support/MinimumCut.h"

#include "gtest/gtest.h"

#include <memory>
#include <vector>

using namespace velmor;

namespace {

using Pairs = std::vector<MinimumCut::NodePair>;

enum Kind { Inner, Source, Sink, Untyped };

struct Node {
  unsigned Id;
  Kind K;
};

struct Edge {
  unsigned From, To;
  int Capacity;
};

struct CutCase {
  const char *What;
  bool Directed;
  std::vector<Node> Nodes;
  std::vector<Edge> Edges;
  int64_t Flow;
  Pairs Cut;
  Pairs ReverseCut;
};

std::unique_ptr<MinimumCut> build(bool Directed, const std::vector<Node> &Nodes,
                                  const std::vector<Edge> &Edges) {
  std::unique_ptr<MinimumCut> Solver;
  if (Directed)
    Solver = std::make_unique<DirectedMinimumCut>();
  else
    Solver = std::make_unique<UndirectedMinimumCut>();
  for (const Node &N : Nodes) {
    switch (N.K) {
    case Inner:
      Solver->addInnerNode(N.Id);
      break;
    case Source:
      Solver->addSourceNode(N.Id);
      break;
    case Sink:
      Solver->addSinkNode(N.Id);
      break;
    case Untyped:
      Solver->addNode(N.Id);
      break;
    }
  }
  for (const Edge &E : Edges)
    Solver->addEdge(E.From, E.To, E.Capacity);
  return Solver;
}

const unsigned A = 'A', B = 'B', C = 'C', D = 'D';

TEST(MinimumCutTest, Cases) {
  const CutCase Cases[] = {
      {"single edge", true, {{A, Source}, {B, Sink}}, {{A, B, 5}}, 5, {{A, B}}, {}},
      {"single edge, undirected", false, {{A, Source}, {B, Sink}}, {{A, B, 5}}, 5,
       {{A, B}}, {}},
      {"chain cut at its narrow edge", true,
       {{A, Source}, {C, Inner}, {B, Sink}}, {{A, C, 3}, {C, B, 7}}, 3, {{A, C}}, {}},
      {"undirected edge registered backwards", false,
       {{A, Source}, {C, Inner}, {B, Sink}}, {{C, A, 3}, {C, B, 7}}, 3, {},
       {{C, A}}},
      {"directed edge against the flow", true,
       {{A, Source}, {C, Inner}, {B, Sink}}, {{C, A, 3}, {C, B, 7}}, 0, {},
       {{C, A}}},
      {"undirected edge registered twice is cut twice", false,
       {{A, Source}, {B, Sink}}, {{A, B, 2}, {A, B, 2}}, 2, {{A, B}, {A, B}}, {}},
      {"directed edge registered twice is cut once", true,
       {{A, Source}, {B, Sink}}, {{A, B, 2}, {A, B, 2}}, 2, {{A, B}}, {}},
      {"edge from sink node to source node", true, {{B, Sink}, {A, Source}},
       {{B, A, 4}}, 0, {}, {{B, A}}},
      {"later capacity replaces the earlier", true,
       {{A, Source}, {C, Inner}, {B, Sink}}, {{A, C, 2}, {A, C, 9}, {C, B, 20}},
       9, {{A, C}}, {}},
      {"no source nodes", true, {{C, Inner}, {B, Sink}}, {{C, B, 1}}, 0, {}, {}},
      {"no sink nodes", true, {{A, Source}, {C, Inner}}, {{A, C, 1}}, 0, {}, {}},
      {"node added before its kind keeps one index", true,
       {{A, Untyped}, {A, Untyped}, {A, Source}, {B, Sink}}, {{A, B, 6}}, 6,
       {{A, B}}, {}},
      {"diamond with a cross edge", true,
       {{A, Source}, {C, Inner}, {D, Inner}, {B, Sink}},
       {{A, C, 10}, {A, D, 10}, {C, D, 2}, {C, B, 4}, {D, B, 9}}, 13,
       {{C, B}, {D, B}}, {}},
      {"undirected diamond uses the cross edge both ways", false,
       {{A, Source}, {C, Inner}, {D, Inner}, {B, Sink}},
       {{A, C, 10}, {A, D, 1}, {D, C, 5}, {C, B, 1}, {D, B, 10}}, 7,
       {{A, D}, {C, B}}, {{D, C}}},
  };
  for (const CutCase &T : Cases) {
    std::unique_ptr<MinimumCut> Solver = build(T.Directed, T.Nodes, T.Edges);
    EXPECT_EQ(T.Flow, Solver->solve()) << T.What;
    EXPECT_EQ(T.Cut, Solver->getCutEdges()) << T.What;
    EXPECT_EQ(T.ReverseCut, Solver->getReverseCutEdges()) << T.What;
  }
}

TEST(MinimumCutTest, FlowBeyond32Bits) {
  // Three parallel paths of nearly 2^31 each.
  std::vector<Node> Nodes = {{A, Source}, {B, Sink}};
  std::vector<Edge> Edges;
  for (unsigned I = 0; I < 3; ++I) {
    Nodes.push_back({100 + I, Inner});
    Edges.push_back({A, 100 + I, 2147483646});
    Edges.push_back({100 + I, B, 2147483646});
  }
  for (bool Directed : {true, false}) {
    std::unique_ptr<MinimumCut> Solver = build(Directed, Nodes, Edges);
    EXPECT_EQ(3 * int64_t(2147483646), Solver->solve());
    EXPECT_EQ(3u, Solver->getCutEdges().size());
  }
}

TEST(MinimumCutTest, LargeSparseGraph) {
  // A chain of 200000 nodes: a node-squared table would not fit in memory.
  const unsigned N = 200000;
  DirectedMinimumCut Solver;
  Solver.addSourceNode(0);
  for (unsigned I = 1; I + 1 < N; ++I)
    Solver.addInnerNode(I);
  Solver.addSinkNode(N - 1);
  for (unsigned I = 0; I + 1 < N; ++I)
    Solver.addEdge(I, I + 1, I == N / 2 ? 1 : 5);
  EXPECT_EQ(1, Solver.solve());
  EXPECT_EQ(Pairs({{N / 2, N / 2 + 1}}), Solver.getCutEdges());
}

TEST(MinimumCutDeathTest, Misuse) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char *Internal = "C0530001:Internal Error";
  EXPECT_EXIT(
      {
        DirectedMinimumCut S;
        S.addInnerNode(A);
        S.addNode(A);
      },
      testing::ExitedWithCode(6), Internal);
  EXPECT_EXIT(
      {
        DirectedMinimumCut S;
        S.addInnerNode(A);
        S.addEdge(A, B, 1);
      },
      testing::ExitedWithCode(6), Internal);
  // An edge end without kind.
  EXPECT_EXIT(build(true, {{A, Source}, {C, Untyped}}, {{A, C, 1}})->solve(),
              testing::ExitedWithCode(6), Internal);
  EXPECT_EXIT(
      {
        auto S = build(true, {{A, Source}, {B, Sink}}, {{A, B, 1}});
        S->solve();
        S->solve();
      },
      testing::ExitedWithCode(6), Internal);
  // A path of unbounded edges only is reported instead of looping.
  EXPECT_EXIT(build(false, {{A, Source}, {B, Sink}},
                    {{A, B, MinimumCut::Unbounded}})
                  ->solve(),
              testing::ExitedWithCode(6), Internal);
}

} // namespace
