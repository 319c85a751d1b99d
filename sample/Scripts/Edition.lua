-- The patch replaces this file with its namesake in Updates/.
return { patched = false, greeting = "Running the scripts of the package" }
