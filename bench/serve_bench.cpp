// Throughput, latency and memory of `quorvex --serve` under 50 keep-alive
// clients asking for a small document, next to one client asking alone (the
// baseline of the same run). Usage: serve_bench PATH/TO/quorvex

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "loopback.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kClients = 50;
constexpr std::size_t kRequests = 100'000;
constexpr std::size_t kWarmUpRequests = 2'000;
constexpr std::size_t kBaselineRequests = 2'000;
constexpr double kTargetRequestsPerSecond = 5'000;
constexpr double kTargetP99Ms = 10;

struct Server {
  pid_t pid;
  std::uint16_t port;
};

Server spawn_server(const char* executable) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipe_fds[1], STDOUT_FILENO);
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    execl(executable, executable, "--serve", "127.0.0.1:0", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipe_fds[1]);
  const auto line = quorvex::loopback::read_line(pipe_fds[0]);
  close(pipe_fds[0]);
  const auto port = quorvex::loopback::port_of(line);
  if (port == 0) throw std::runtime_error("the server printed no address: " + line);
  return {pid, port};
}

long rss_kib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long value = 0;
      status >> value;
      return value;
    }
    status.ignore(4096, '\n');
  }
  return -1;
}

int connect_to(std::uint16_t port) {
  const int fd = quorvex::loopback::connect_to(port);
  const int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  return fd;
}

// One keep-alive connection with at most one request in flight.
struct Client {
  int fd = -1;
  std::string received;
  Clock::time_point sent_at;
};

// Length of the first complete response in `data`, or 0 while it is partial.
std::size_t complete_response(const std::string& data) {
  const auto head_end = data.find("\r\n\r\n");
  if (head_end == std::string::npos) return 0;
  std::size_t body = 0;
  const auto field = data.find("\r\nContent-Length: ");
  if (field != std::string::npos && field < head_end) {
    const char* digits = data.data() + field + 18;
    std::from_chars(digits, data.data() + head_end, body);
  }
  const auto total = head_end + 4 + body;
  return data.size() >= total ? total : 0;
}

struct RunFigures {
  double requests_per_second;
  double p50_ms;
  double p99_ms;
  std::size_t reconnects;
};

// Keeps `clients` connections busy until `requests` responses have come back.
RunFigures run_load(std::uint16_t port, std::size_t clients, std::size_t requests,
                    const std::string& request) {
  const int poller = epoll_create1(EPOLL_CLOEXEC);
  std::vector<Client> pool(clients);
  std::vector<double> latencies_ms;
  latencies_ms.reserve(requests);
  std::size_t sent = 0;
  std::size_t reconnects = 0;

  const auto send_request = [&](std::size_t index) {
    auto& client = pool[index];
    client.sent_at = Clock::now();
    if (write(client.fd, request.data(), request.size()) != static_cast<ssize_t>(request.size())) {
      throw std::runtime_error("short write");
    }
  };
  const auto open = [&](std::size_t index) {
    auto& client = pool[index];
    client.fd = connect_to(port);
    client.received.clear();
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u64 = index;
    epoll_ctl(poller, EPOLL_CTL_ADD, client.fd, &event);
  };

  const auto started = Clock::now();
  for (std::size_t index = 0; index < clients && sent < requests; ++index, ++sent) {
    open(index);
    send_request(index);
  }
  std::array<epoll_event, 64> events{};
  std::array<char, 65536> buffer{};
  while (latencies_ms.size() < requests) {
    const int ready = epoll_wait(poller, events.data(), static_cast<int>(events.size()), 5000);
    if (ready <= 0) throw std::runtime_error("the server stopped answering");
    for (int i = 0; i < ready; ++i) {
      const auto index = static_cast<std::size_t>(events[static_cast<std::size_t>(i)].data.u64);
      auto& client = pool[index];
      const auto got = read(client.fd, buffer.data(), buffer.size());
      if (got <= 0) {
        // The server closed the connection: reconnect and ask again, the
        // wait counting towards this request's latency.
        const auto first_sent = client.sent_at;
        epoll_ctl(poller, EPOLL_CTL_DEL, client.fd, nullptr);
        close(client.fd);
        ++reconnects;
        open(index);
        send_request(index);
        client.sent_at = first_sent;
        continue;
      }
      client.received.append(buffer.data(), static_cast<std::size_t>(got));
      if (const auto length = complete_response(client.received)) {
        latencies_ms.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - client.sent_at).count());
        client.received.erase(0, length);
        if (sent < requests) {
          ++sent;
          send_request(index);
        }
      }
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  for (auto& client : pool) {
    if (client.fd >= 0) close(client.fd);
  }
  close(poller);

  std::sort(latencies_ms.begin(), latencies_ms.end());
  const auto at = [&](double fraction) {
    return latencies_ms[static_cast<std::size_t>(fraction * static_cast<double>(requests - 1))];
  };
  return {static_cast<double>(requests) / seconds, at(0.50), at(0.99), reconnects};
}

void print(const char* label, const RunFigures& figures) {
  std::printf("%-28s %9.0f requests/s   p50 %7.3f ms   p99 %7.3f ms   reconnects %zu\n", label,
              figures.requests_per_second, figures.p50_ms, figures.p99_ms, figures.reconnects);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: serve_bench PATH/TO/quorvex\n";
    return 2;
  }
  signal(SIGPIPE, SIG_IGN);
  const auto server = spawn_server(argv[1]);
  int status = 0;
  try {
    const auto request =
        "GET /favicon.svg HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port) +
        "\r\nAccept-Encoding: gzip, deflate, br\r\n\r\n";
    run_load(server.port, kClients, kWarmUpRequests, request);
    const long rss_before = rss_kib(server.pid);
    const auto baseline = run_load(server.port, 1, kBaselineRequests, request);
    const auto loaded = run_load(server.port, kClients, kRequests, request);
    const long rss_after = rss_kib(server.pid);

    std::printf("quorvex --serve, GET /favicon.svg over keep-alive connections\n");
    print("1 client (baseline)", baseline);
    print("50 clients", loaded);
    std::printf("p99 with 50 clients / p99 alone: %.1fx\n", loaded.p99_ms / baseline.p99_ms);
    std::printf("server RSS: %ld KiB before, %ld KiB after %zu requests (%+ld KiB)\n", rss_before,
                rss_after, kRequests + kBaselineRequests, rss_after - rss_before);
    std::printf("targets: >= %.0f requests/s %s, p99 < %.0f ms %s\n", kTargetRequestsPerSecond,
                loaded.requests_per_second >= kTargetRequestsPerSecond ? "met" : "MISSED",
                kTargetP99Ms, loaded.p99_ms < kTargetP99Ms ? "met" : "MISSED");
  } catch (const std::exception& error) {
    std::cerr << "serve_bench: " << error.what() << '\n';
    status = 1;
  }
  kill(server.pid, SIGTERM);
  waitpid(server.pid, nullptr, 0);
  return status;
}
