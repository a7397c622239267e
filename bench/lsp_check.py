#!/usr/bin/env python3
"""How long `verbatrix-cli lsp` takes to check a 100,000-word document: from
the didOpen to its diagnostics, and after an edit (one word typed, then saved,
which checks at once instead of after the typing pause). Prints the median of
several edits and the number of words found.

    bench/lsp_check.py [BUILD_DIR]
"""
import json, os, random, subprocess, sys, tempfile, time

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
work = tempfile.mkdtemp()
env = dict(os.environ, XDG_DATA_HOME=work + "/data", XDG_CONFIG_HOME=work + "/config", XDG_RUNTIME_DIR=work + "/run")
os.makedirs(work + "/run")
subprocess.run([build + "/src/verbatrix-install", "--no-desktop-entry"], env=env, check=True, stdout=subprocess.DEVNULL)

random.seed(7)
words = ("the report was sent to their office before the meeting and there was no time to read it "
         "so its effect on the plan was less than we hoped then again the form came from accounts "
         "which is why we lost track of the budget principal and interest").split()
lines, n = [], 0
while n < 100_000:
    sentence = [random.choice(words) for _ in range(random.randint(8, 20))]
    sentence[0] = sentence[0].capitalize()
    lines.append(" ".join(sentence) + ".")
    n += len(sentence)
text = "\n".join(lines) + "\n"

server = subprocess.Popen([build + "/src/verbatrix-cli", "lsp"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env)

def send(message):
    body = json.dumps(message).encode()
    server.stdin.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)
    server.stdin.flush()

def receive_raw():
    header = b""
    while not header.endswith(b"\r\n\r\n"):
        header += server.stdout.read(1)
    return server.stdout.read(int(header.split(b":")[1].split(b"\r")[0]))

def receive():
    return json.loads(receive_raw())

# The time is taken when the whole message has arrived, before the client
# parses it.
def diagnostics():
    while True:
        raw = receive_raw()
        if b'"textDocument/publishDiagnostics"' in raw[:200] or b"publishDiagnostics" in raw:
            return raw

uri = "file:///big.txt"
send({"jsonrpc": "2.0", "id": 1, "method": "initialize", "params": {"capabilities": {}}})
receive()
started = time.perf_counter()
send({"jsonrpc": "2.0", "method": "textDocument/didOpen",
      "params": {"textDocument": {"uri": uri, "languageId": "plaintext", "version": 1, "text": text}}})
raw = diagnostics()
opened = time.perf_counter() - started
found = len(json.loads(raw)["params"]["diagnostics"])

edits = []
for version in range(2, 12):
    started = time.perf_counter()
    send({"jsonrpc": "2.0", "method": "textDocument/didChange",
          "params": {"textDocument": {"uri": uri, "version": version},
                     "contentChanges": [{"range": {"start": {"line": 500, "character": 0},
                                                   "end": {"line": 500, "character": 0}}, "text": "so "}]}})
    send({"jsonrpc": "2.0", "method": "textDocument/didSave", "params": {"textDocument": {"uri": uri}}})
    diagnostics()
    edits.append(time.perf_counter() - started)
server.stdin.close()
server.wait()
edits.sort()
print(f"{n} words, {found} found: open and check {opened * 1000:.1f} ms; "
      f"check after an edit: median {edits[len(edits) // 2] * 1000:.1f} ms, worst {edits[-1] * 1000:.1f} ms "
      "(diagnostics received by the client)")
