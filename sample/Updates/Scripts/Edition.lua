return { patched = true, greeting = "Running the patched scripts" }
